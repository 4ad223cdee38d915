/*
 * Exercises the panel of a residence: its rooms, its rent, and the prompts that spend gems or send
 * residents away. Many cases change the house while a prompt is open and then confirm it, because
 * the answer has to be checked against the house as it is by then. Results are read from the
 * wallet, the residence model and the reward icon over the building. The launched town starts with
 * 2000 coins and 20 gems, and the expected sums build on these.
 */
#include "panels/buildings/ResidentsPopup.h"

#include "BuildingPanelTest.h"
#include "buildings/ResidenceModel.h"
#include "panels/Staffing.h"
#include "ui/RewardIcon.h"

namespace aror {
namespace {

class ResidentsPopupTest : public BuildingPanelTest {
protected:
    // Counts the residents in the model, so the result does not depend on which rows are on the
    // screen.
    static int residents(const char* house)
    {
        return static_cast<int>(model<ResidenceModel>(house).getWorkers().size());
    }
};

TEST_F(ResidentsPopupTest, OnlyTheEmployedPayRent)
{
    openTown();
    show(ResidentsPopup::create(Townhouse));
    EXPECT_EQ(timesShown("Rent Rooms to Earn Rent (Only employed residents pay rent)"), 1);
    EXPECT_EQ(timesShown("Unemployed"), 1);
    // The townhouse has five rooms and one resident, so four can be rented.
    EXPECT_EQ(timesShown("Rent"), 4);
    // Counts cannot be negative, so a sum of 0 means that neither text is shown.
    EXPECT_EQ(timesShown("Now") + timesShown("Collect"), 0);

    Staffing::hire("Worker_5", Florist);
    // One frame is enough for the open popup to follow the new job; no refresh is asked for.
    game.frame();
    EXPECT_EQ(timesShown("Unemployed"), 0);
    EXPECT_EQ(timesShown(fmt::format("Total Rent: {}", model<ResidenceModel>(Townhouse).rentForIndex(0))), 1);
    EXPECT_EQ(timesShown("Now"), 1);
    EXPECT_FALSE(ResidentsPopup::create(Bakery));
}

TEST_F(ResidentsPopupTest, RentAndEvictWaitForTheirLevels)
{
    // The town is at level 5, one below both locks. The document has to be changed before the
    // launch.
    changeDocument("gameconfig", "locks.rentingLevel", 6);
    changeDocument("gameconfig", "locks.evictingLevel", 6);
    openTown();
    show(ResidentsPopup::create(Townhouse));
    EXPECT_EQ(timesShown("Rent") + timesShown("Evict"), 0);
}

TEST_F(ResidentsPopupTest, CollectingTakesOnlyTheRentsIcon)
{
    openTown();
    // This reward is queued first and has nothing to do with rent. Collecting the rent must leave
    // its icon in place, so the test compares the icon itself and not just its presence.
    const auto other = view(Condos).queueReward(kRewardIconType::MissionGoal, 5, 0, 0, {});
    show(ResidentsPopup::create(Condos))->instantCompleteRent();
    ASSERT_TRUE(play(R"(wait 2s
                        press "Collect")"));
    EXPECT_EQ(wallet().getCoins(), 2200);
    EXPECT_EQ(view(Condos).getRewardIcon(), other);
    view(Condos).rewardCollected();
    EXPECT_FALSE(view(Condos).getRewardIcon());
}

TEST_F(ResidentsPopupTest, RentThatFallsDueUnderThePromptIsPaidOnceAndFree)
{
    openTown();
    show(ResidentsPopup::create(Condos));
    ASSERT_TRUE(tap(R"("Now")"));
    // The rent falls due while the prompt to pay for it is still open. Confirming must then
    // collect the 200 coins once, going from 2000 to 2200, and leave the 20 gems alone.
    model<ResidenceModel>(Condos).completeRentTimer();
    game.wait(2);
    ASSERT_TRUE(view(Condos).getRewardIcon());
    ASSERT_TRUE(confirm());
    EXPECT_EQ(wallet().getCoins(), 2200);
    EXPECT_EQ(wallet().getGems(), 20);
    EXPECT_FALSE(view(Condos).getRewardIcon());
}

TEST_F(ResidentsPopupTest, WithoutGemsNothingIsCollectedOrRented)
{
    openTown({{"wallet.gems", 0}});
    for (const auto& [house, button] : {std::pair{Condos, R"("Now")"}, {Townhouse, R"("Rent")"}}) {
        show(ResidentsPopup::create(house));
        ASSERT_TRUE(tap(button));
        ASSERT_TRUE(confirm());
        EXPECT_EQ(timesShown("Not enough gems. Please buy more gems!"), 1);
        hud().closeAllOverlays();
    }
    EXPECT_EQ(wallet().getCoins(), 2000);
    EXPECT_EQ(residents(Townhouse), 1);
    // The failed speedup is recorded once, for the condos; the townhouse's refusal concerns a room
    // and does not add to it.
    EXPECT_EQ(game.countInRecord("User Failed to Speedup Rent Collection in Building Slant Brick Condos"), 1);
}

TEST_F(ResidentsPopupTest, APromptOutlivesItsRoomAndKeepsTheNewRoomsFromTouches)
{
    openTown();
    show(ResidentsPopup::create(Townhouse));
    const Point evict = findTarget(R"("Evict")")->centre;
    ASSERT_TRUE(tap(R"("Rent")"));
    // The refresh updates the rooms under the prompt. Were the "Evict" button to take the next
    // tap, a third popup would open above the panel and the prompt.
    hud().refreshOverlays();
    game.tap(evict);
    EXPECT_EQ(openPopups(), 2);
    ASSERT_TRUE(confirm());
    EXPECT_EQ(residents(Townhouse), 2);

    // The resident whom the prompt is about leaves first; the next, who moves up, stays.
    game.tap(evict);
    game.wait(0.5);
    Staffing::evict("Worker_5");
    ASSERT_TRUE(tap(R"("Yes")"));
    EXPECT_EQ(residents(Townhouse), 1);
}

TEST_F(ResidentsPopupTest, NoGemIsSpentOnAHouseThatFilledUnderThePrompt)
{
    openTown();
    show(ResidentsPopup::create(Townhouse));
    ASSERT_TRUE(tap(R"("Rent")"));
    // Four rooms are rented behind the prompt's back, which brings the residents from 1 to 5 and
    // fills the house before the gem is confirmed.
    for (int room = 1; room < 5; ++room)
        city().rentSlot(Townhouse);
    ASSERT_TRUE(confirm());
    EXPECT_EQ(wallet().getGems(), 20);
    EXPECT_EQ(residents(Townhouse), 5);
}

TEST_F(ResidentsPopupTest, AResidentWhoIsStockingStays)
{
    openTown();
    // Stocking the cupcake occupies one of the condos' residents. The eviction can be asked for
    // and confirmed, but is then refused with a notice, and all five stay.
    item("cupcake").startStocking();
    show(ResidentsPopup::create(Condos));
    ASSERT_TRUE(tap(R"("Evict"@1)"));
    ASSERT_TRUE(tap(R"("Yes")"));
    EXPECT_TRUE(isOnScreen(R"("busy")"));
    EXPECT_EQ(residents(Condos), 5);
}

} // namespace
} // namespace aror
