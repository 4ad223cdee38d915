/*
 * Checks how a reward is broken into pieces, how the pieces reach the wallet, and what a save
 * holds while they are still lying about. The fixture opens the town first, since showing a reward
 * needs a running game. The expected totals build on the town's 1000 coins and 10 gems.
 */
#include "missions/Reward.h"

#include "core/User.h"
#include "core/Wallet.h"
#include "missions/MissionTest.h"
#include "missions/RewardPiece.h"

#include <climits>

namespace aror {
namespace {

using Kind = RewardPiece::Kind;

class RewardTest : public MissionTest {
protected:
    RewardTest() { openTown(); }

    static Ref<Reward> show(const Ref<Reward>& reward)
    {
        reward->showReward({250, 150}, 100);
        return reward;
    }

    static const Wallet& wallet() { return Wallet::sharedWallet(); }
};

TEST_F(RewardTest, PiecesAddUpToTheirAmountExactly)
{
    // The greatest number of pieces that an amount of each kind may be split into, however large
    // it is.
    const std::pair<Kind, std::size_t> limits[] = {
        {Kind::Xp, 2}, {Kind::Coins, 4}, {Kind::Gems, 100}, {Kind::Potions, 4}, {Kind::CandyBars, 4}};
    for (const auto& [kind, most] : limits) {
        for (const int amount : {-5, 0, 1, 2, 3, 3, 3, 7, 7, 7, 7, 99, 1001, INT_MAX}) {
            const auto pieces = RewardPiece::split(kind, amount);
            // Wider than int, so that pieces adding up to more than INT_MAX would be reported as a
            // wrong sum and not overflow.
            std::int64_t sum = 0;
            for (const auto& piece : pieces) {
                EXPECT_GT(piece->getValue(), 0);
                sum += piece->getValue();
            }
            // As each piece is above zero, an amount of 0 or -5 has to give no pieces at all.
            EXPECT_EQ(sum, std::max(amount, 0));
            EXPECT_LE(pieces.size(), most);
        }
    }
    // Five pieces, each above zero, with a sum of 5: small amounts of gems come one by one.
    EXPECT_EQ(RewardPiece::split(Kind::Gems, 5).size(), 5u);
}

TEST_F(RewardTest, ATapCreditsItsPieceAndTheRestFollowAfterSevenSeconds)
{
    int completions = 0;
    const auto reward = Reward::create(101, 3, 9, [&](Reward&) { ++completions; });
    reward->setPotions(5);
    reward->setCandyBars(6);
    show(reward);
    // A reward with nothing in it has no piece to wait for and still has to leave the screen.
    const auto empty = show(Reward::create(0, 0, 0));
    game.wait(3);

    const auto gem = *std::ranges::find(reward->getPieces(), Kind::Gems, &RewardPiece::getKind);
    game.tap(gem->getWorldPosition());
    // The tap pays at once, while other pieces are still there.
    EXPECT_GT(wallet().getGems(), 10);
    EXPECT_FALSE(reward->getPieces().empty());

    // With the 3 seconds above this makes 8, past the seven after which the rest is credited: 1000
    // + 101 coins, 10 + 3 gems.
    game.wait(5);
    EXPECT_EQ(std::tuple(wallet().getCoins(), wallet().getGems(), wallet().getPotions(), wallet().getCandyBars()),
              std::tuple(1101, 13, 5, 6));
    EXPECT_EQ(User::defaultUser().getExperience(), 739);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(reward->getParent());
    EXPECT_FALSE(empty->getParent());
}

TEST_F(RewardTest, PiecesUnopenedGiftsAndTheLevelTheyBringAreInTheBackgroundSave)
{
    // Nobody opens the gift, which stays a single piece although it holds 7 gems.
    const auto gift = Reward::create(0, 7, 0);
    gift->setIsSantaGiftReward(true);
    show(gift);
    show(Reward::create(33, 0, 400));
    EXPECT_EQ(gift->getPieces().size(), 1u);

    // No time passes between showing and leaving, so the pieces are uncredited until the save
    // itself takes them in.
    game.enterBackground();
    const Value level = document("levels")["data"]["7"];
    // A level without coins would let the sums below hold even if its reward were lost.
    ASSERT_GT(level["reward_coins"].toInt(), 0);
    EXPECT_EQ(game.saved()["user"]["level"].toInt(), 7);
    EXPECT_EQ(game.saved()["wallet"]["coins"].toInt(), 1033 + level["reward_coins"].toInt());
    EXPECT_EQ(game.saved()["wallet"]["gems"].toInt(), 17 + level["reward_gems"].toInt());
}

} // namespace
} // namespace aror
