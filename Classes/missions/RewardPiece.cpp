/*
 * Breaks a reward into sprites that are collected one by one. split() decides how many pieces
 * there are and shares the amount out among them, and init() gives each its kind, value and
 * picture. collect() halts whatever the piece is doing, puts up a label and credits the value: XP
 * goes to the user, the other credited kinds to the wallet. The credit does not wait for the
 * flight to the counter, which is only for show. A gift credits nothing and just disappears.
 */
#include "missions/RewardPiece.h"

#include "core/User.h"
#include "core/Wallet.h"
#include "ui/Style.h"

namespace aror {
namespace {

using Kind = RewardPiece::Kind;

// Every gem is a piece of its own, up to here.
constexpr int MaxGemPieces = 100;

std::string pictureOf(Kind kind)
{
    switch (kind) {
    case Kind::Xp:
        return "ui-reward-xp-icon-new.png";
    case Kind::Coins:
        return "ui2-hud-coin-icon.png";
    case Kind::Gems:
        return "ui2-hud-gems-icon.png";
    case Kind::Potions:
        return "ui-hud-top-elixer-icon.png";
    case Kind::CandyBars:
        return "ui-hud-top-candy-icon.png";
    default:
        return fmt::format("gift-santa-{}.png", 1 + randomBelow(3));
    }
}

// Gems get a fixed limit; the other kinds draw a random one, up to 2 pieces for XP and up to 4 for
// the rest.
int mostPiecesOf(Kind kind)
{
    return kind == Kind::Gems ? MaxGemPieces : 1 + randomBelow(kind == Kind::Xp ? 2 : 4);
}

} // namespace

std::vector<Ref<RewardPiece>> RewardPiece::split(Kind kind, int amount)
{
    std::vector<Ref<RewardPiece>> pieces;
    // An amount of 0 would make the count 0 as well, and the division below would fail.
    if (amount <= 0)
        return pieces;
    // Capping the count at the amount leaves at least 1 in each piece.
    const int count = std::min(mostPiecesOf(kind), amount);
    const int share = amount / count;
    for (int made = 1; made < count; ++made)
        pieces.push_back(create(kind, share));
    // The last piece takes what the division left over: 10 coins in 3 pieces become 3, 3 and 4,
    // and 250 gems become 99 pieces of 2 and one of 52.
    pieces.push_back(create(kind, amount - share * (count - 1)));
    return pieces;
}

void RewardPiece::init(Kind pieceKind, int share)
{
    kind = pieceKind;
    value = share;
    setPicture(pictureOf(kind));
    setScale(kind == Kind::Xp ? 0.75f : 1);
}

void RewardPiece::collect()
{
    // It may still be falling, or waiting for its turn to appear.
    stopAllActions();
    showValue();
    credit();
}

void RewardPiece::credit()
{
    Wallet& wallet = Wallet::sharedWallet();
    switch (kind) {
    case Kind::Xp:
        audio().playEffect("XPImproved.caf");
        glideTo({35, screenHeight() - 25});
        return User::defaultUser().gainXP(value);
    case Kind::Coins:
        // The HUD flies coins of its own.
        audio().playEffect("CoinNew.caf");
        setVisible(false);
        return wallet.addCoins(value, getWorldPosition());
    case Kind::Gems:
        audio().playEffect("gem.caf");
        glideTo({0.46 * screenWidth(), screenHeight() - 30});
        return wallet.addGems(value);
    case Kind::Potions:
        audio().playEffect("potion_2.caf");
        jumpTo({76, 27});
        return wallet.addPotions(value);
    case Kind::CandyBars:
        audio().playEffect("candy_canes_1.caf");
        jumpTo({134, 27});
        return wallet.addCandyBars(value);
    case Kind::Gift:
        return setVisible(false);
    }
}

void RewardPiece::showValue()
{
    // The label hangs on the parent, so it stays in sight when the piece itself is hidden or
    // removed.
    const auto label = getParent()->add(subtitleText(fmt::format("+{}", value)), getPosition());
    const auto rise = act::spawn({act::moveBy(1, {0, 20 + randomBelow(80)}), act::fadeOut(1)});
    label->runAction(act::sequence({rise, act::removeSelf()}));
}

void RewardPiece::glideTo(Point screenPoint)
{
    // The piece may still be hidden if it was collected before its turn to appear, so both flights
    // show it first.
    runAction(
        act::sequence({act::show(), act::moveTo(0.5, getParent()->convertToLocal(screenPoint)), act::removeSelf()}));
}

void RewardPiece::jumpTo(Point screenPoint)
{
    const auto jump = act::easeOut(act::jumpTo(1.2, getParent()->convertToLocal(screenPoint), 80, 1), 1.5f);
    runAction(act::sequence({act::show(), jump, act::removeSelf()}));
    // The shrinking runs beside the jump and lasts 1.2 seconds or a little longer, so the removal
    // after the jump may cut it short.
    const double shrinkTime = (120 + randomBelow(25)) / 100.0;
    runAction(act::scaleTo(shrinkTime, static_cast<float>(8 + randomBelow(3)) / 10));
}

} // namespace aror
