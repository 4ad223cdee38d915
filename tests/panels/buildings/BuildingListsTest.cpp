/*
 * Opens the lists and cards of shops and residences directly and works them by taps on named
 * controls, then checks the models, the wallet and the number of open popups. Each test starts
 * with openTown, whose arguments change the saved game, so documents have to be changed before it.
 * Popups stack: a prompt or notice lies over its list, and a count of 1 means that the list is
 * alone again. Time is moved on by hand where a popup or an item has to update.
 */
#include "BuildingPanelTest.h"
#include "buildings/BuildingFactory.h"
#include "buildings/BusinessModel.h"
#include "buildings/ResidenceModel.h"
#include "characters/ListAction.h"
#include "characters/ListActionManager.h"
#include "panels/Staffing.h"
#include "panels/buildings/ActionDescriptionPopup.h"
#include "panels/buildings/BuildConfirmationPopup.h"
#include "panels/buildings/BuildingsMasterList.h"
#include "panels/buildings/BusinessHirePopup.h"
#include "panels/buildings/BusinessItemCell.h"
#include "panels/buildings/BusinessItemsPopup.h"
#include "panels/buildings/BusinessWorkersPopup.h"
#include "panels/buildings/ResidenceRentPopup.h"

// The lists and cards that only a test opens, or that play reaches seldom.
namespace aror {
namespace {

using BuildingListsTest = BuildingPanelTest;
using Keys = std::vector<std::string>;

TEST_F(BuildingListsTest, TheJobsListHiresThroughTheCandidatesAndFiresWithoutAsking)
{
    openTown();
    show(BusinessHirePopup::create(Florist));
    EXPECT_EQ(timesShown("Empty Slot"), 2);
    // Tapping an empty slot opens the candidates on top of the list.
    ASSERT_TRUE(tap("control:cid-workercell-hire-01"));
    EXPECT_EQ(timesShown("Unemployed"), 1);

    // Someone who has a job is refused; the jobless come first.
    ASSERT_TRUE(tap("control:cid-hirecell-hire-01"));
    EXPECT_EQ(timesShown("Worker is already employed!"), 1);
    ASSERT_TRUE(confirm());
    // The refusal hired nobody, so the slot is tapped again before the other candidate is chosen.
    ASSERT_TRUE(tap("control:cid-workercell-hire-01"));
    ASSERT_TRUE(tap("control:cid-hirecell-hire-00"));
    EXPECT_EQ(openPopups(), 1);
    EXPECT_EQ(timesShown("Empty Slot"), 1);

    // No confirm() follows: the worker is gone right after the tap, and the one just hired
    // remains.
    ASSERT_TRUE(tap("control:cid-workercell-fire-00"));
    EXPECT_EQ(model<BusinessModel>(Florist).getWorkers(), Keys{"Worker_5"});
}

TEST_F(BuildingListsTest, TheCandidatesCloseWhenNobodyIsLeft)
{
    openTown();
    show(BusinessHirePopup::create(Florist));
    show(BusinessWorkersPopup::create(Florist));
    // Evicting goes past both popups, so the candidates have to notice by themselves that their
    // list has run empty.
    for (const char* worker : {"Worker_0", "Worker_1", "Worker_2", "Worker_4", "Worker_5"})
        Staffing::evict(worker);
    game.wait(0.5);
    // The half second lets the popups update. The candidates close and the jobs list stays, which
    // then answers a tap with a notice instead of an empty list.
    EXPECT_EQ(openPopups(), 1);
    ASSERT_TRUE(tap("control:cid-workercell-hire-02"));
    EXPECT_EQ(timesShown("Wait for workers to come, or rent slots in residences"), 1);
}

TEST_F(BuildingListsTest, TheShopsListPlacesAWorkerWhereThereIsAJob)
{
    openTown();
    EXPECT_EQ(BuildingsMasterList::create("Worker_3")->getAllBuildings().size(), 3u);
    show(BuildingsMasterList::create("Worker_5"));
    EXPECT_EQ(timesShown("NO JOBS"), 1);
    // The shop without a job shows no button at all in its row.
    EXPECT_FALSE(isOnScreen("control:cid-workercell-evict-00"));
    // The control's name says "evict", but in this list it gives the worker the job and closes the
    // popup.
    ASSERT_TRUE(tap("control:cid-workercell-evict-01"));
    EXPECT_TRUE(model<BusinessModel>(Florist).hasWorker("Worker_5"));
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(BuildingListsTest, TheItemsListGivesWayToTheCardOfWhatIsStocking)
{
    openTown();
    show(BusinessItemsPopup::create(Florist));
    EXPECT_EQ(timesShown("Hire a worker to unlock this item!"), 2);
    ASSERT_TRUE(tap("control:cid-itemcell-stock-00"));
    EXPECT_EQ(timesShown("STOCKING..."), 1);
    // The card has taken the place of the rows, so their buttons are not on screen while the item
    // is stocking.
    EXPECT_FALSE(isOnScreen("control:cid-itemcell-stock-00"));

    ASSERT_TRUE(tap(R"("Speed up!")"));
    ASSERT_TRUE(confirm());
    EXPECT_EQ(wallet().getGems(), 19);
    ASSERT_TRUE(tap(R"("Sell!")"));
    // Selling needs no more attention, so the list returns with the item marked as selling in its
    // row.
    EXPECT_EQ(timesShown("Stock Goods"), 1);
    EXPECT_EQ(timesShown("Selling!"), 1);
}

// A row's bar runs over the figures of its row: while it runs, only its own caption and time can be read there.
TEST_F(BuildingListsTest, ARunningBarHidesTheFiguresBeneathIt)
{
    openTown();
    game.window();
    auto& daisies = item("daisies");
    // Both states have a bar of their own, so the whole check runs once for each.
    for (const ItemState state : {ItemState::Stocking, ItemState::Selling}) {
        SCOPED_TRACE(static_cast<int>(state));
        // The second round finds the item still stocking from the first, so it is put back before
        // it starts again.
        daisies.setState(ItemState::CanStock);
        daisies.startStocking();
        if (state == ItemState::Selling) {
            // Selling is reached by way of a finished stocking, not by setting the state.
            daisies.finishedStocking();
            daisies.startSelling();
        }
        // Ten seconds in, the bar is partly run, so both its filled and its empty part lie over
        // the figures.
        daisies.updateForInterval(10);
        ASSERT_EQ(daisies.getState(), state);
        const auto row = hud().add(make<BusinessItemCell>(), Point{20, 100}, 10000);
        row->setupView("daisies", 0);
        // Taken with the figures still visible beneath the bar, to be compared with a picture that
        // lacks them.
        const Image shown = game.picture();

        // The figures are the texts that stand beside the bar in its layer.
        Ref<Node> bar;
        row->forEachInTree([&](Node& node) {
            if (dynamic_cast<ProgressBar*>(&node) && node.isShowing())
                bar = refTo(&node);
        });
        // Without a bar there would be nothing to search beside, and the comparison would prove
        // nothing.
        ASSERT_TRUE(bar);
        for (const auto& node : bar->getParent()->getParent()->getChildren())
            if (as<Label>(node))
                node->setVisible(false);
        // If any figure showed through or stuck out from under the bar, hiding it would change a
        // pixel.
        EXPECT_TRUE(game.picture().pixels == shown.pixels);
        // Otherwise this row would still be drawn at the same place in the next round.
        row->removeFromParent();
    }
}

TEST_F(BuildingListsTest, TheCardSpendsNothingThatItCannotOrNeedNot)
{
    openTown({{"wallet.gems", 0}});
    item("daisies").startStocking();
    show(BusinessItemsPopup::create(Florist));
    ASSERT_TRUE(tap(R"("Speed up!")"));
    ASSERT_TRUE(confirm());
    EXPECT_EQ(timesShown("Not enough gems. Please buy more gems!"), 1);
    // The refused purchase must leave the item stocking as before.
    EXPECT_EQ(item("daisies").getState(), ItemState::Stocking);

    // The gem is there now, so what keeps it in the wallet below is not a lack of means.
    wallet().addGems(1);
    ASSERT_TRUE(tap("picture:ui-close-button-icon.png"));
    ASSERT_TRUE(tap(R"("Speed up!")"));
    // The stocking ends while the prompt is open. Confirming it then has nothing left to speed up
    // and must not take the gem.
    game.away(60);
    game.wait(2);
    ASSERT_TRUE(confirm());
    EXPECT_EQ(wallet().getGems(), 1);
}

// An item has one delegate. The newer list took that place, so the older one may clear it on
// closing only if it still holds it; otherwise the open list would get no more news of its items.
TEST_F(BuildingListsTest, AnOlderItemsListLeavesTheNewerOneItsItems)
{
    openTown();
    const auto older = show(BusinessItemsPopup::create(Florist));
    const auto newer = show(BusinessItemsPopup::create(Florist));
    older->remove();
    EXPECT_EQ(item("daisies").getDelegate(), newer);
    newer->remove();
    EXPECT_FALSE(item("daisies").getDelegate());
}

TEST_F(BuildingListsTest, TheRoomsListRentsAndEvicts)
{
    openTown();
    show(ResidenceRentPopup::create(Townhouse));
    ASSERT_TRUE(tap("control:cid-workercell-rent-01"));
    // Renting asks first, while the eviction after it takes effect without a question.
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(tap("control:cid-workercell-evict-00"));
    // The tenant in the first row is gone and Worker_6 stays, so one row still offers an eviction.
    EXPECT_EQ(model<ResidenceModel>(Townhouse).getWorkers(), Keys{"Worker_6"});
    EXPECT_EQ(timesShown("EVICT"), 1);
}

TEST_F(BuildingListsTest, TheInfoCardClosesByItsButton)
{
    openTown();
    view(Bakery).showInfo();
    game.wait(0.5);
    EXPECT_EQ(timesShown(model(Bakery).getBlurb()), 1);
    ASSERT_TRUE(tap("control:cid-infopopup-cool"));
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(BuildingListsTest, ConstructionBuildsWhatIsUnlockedAndPaidFor)
{
    // Brings the pizzeria within reach of the town's level; the other two buildings on offer stay
    // locked.
    changeDocument("buildingsequences", "data.09-pizzeria.level", 5);
    // One coin short of the price of 2000, as the single coin added further down shows.
    openTown({{"wallet.coins", 1999}});
    const char* pizzeria = RecordId::RomanticComedyBuildings[3];
    region().build();
    game.wait(0.5);
    EXPECT_EQ(timesShown("Locked"), 2);
    ASSERT_TRUE(tap(R"("Build"@2)"));
    // The tap on this button opens nothing, not even a notice.
    EXPECT_EQ(openPopups(), 1);

    ASSERT_TRUE(tap(R"("Build"@1)"));
    EXPECT_EQ(timesShown("Not enough coins. You can buy more from the store."), 1);
    // A failed purchase must not leave a building behind.
    EXPECT_FALSE(master().getModelForKey(pizzeria));
    ASSERT_TRUE(tap("picture:ui-close-button-icon.png"));

    wallet().addCoins(1);
    ASSERT_TRUE(tap(R"("Build"@1)"));
    EXPECT_EQ(model(pizzeria).getState(), BuildingState::UnderConstruction);
    EXPECT_EQ(wallet().getCoins(), 0);
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(BuildingListsTest, OnlyTheBuildButtonConfirmsABuilding)
{
    openTown();
    int confirmed = 0;
    // One card is closed and the other confirmed, in that order, so the counter has to stay at 0
    // and then reach 1.
    for (const auto& [id, control] : {std::pair{"treehouse", "close"}, {"honey", "build"}}) {
        const auto card = BuildConfirmationPopup::create(BuildingFactory::defaultFactory().getBuildingSequenceInfo(id));
        show(card)->setTarget([&] { ++confirmed; });
        // One side has to be a string_view: two plain character pointers would be compared by
        // address.
        const bool isShop = id == std::string_view("honey");
        // The line about goods appears once for the shop and not at all for the treehouse.
        EXPECT_EQ(timesShown("Stocks:"), isShop);
        EXPECT_TRUE(isOnScreen("picture:ui-shops-region-icon-forest.png"));
        ASSERT_TRUE(tap(fmt::format("control:cid-buildconfirm-{}", control)));
        EXPECT_EQ(confirmed, isShop);
        EXPECT_EQ(openPopups(), 0);
    }
}

// Holds the action that its tests share. promptWith has to run first: it opens the town, starts
// the action and leaves the prompt open for the test to confirm.
class ActionDescriptionTest : public BuildingPanelTest {
protected:
    // Opens the popup on a job with a little over two hours left, and its prompt.
    void promptWith(int gems)
    {
        openTown({{"wallet.gems", gems}});
        action = ListActionManager::sharedManager().actionForKey("fern-dance");
        action->start();
        // That is 2h 0m 10s; the second that is missing from the text below passes while the popup
        // opens.
        action->setTimeTillCompletion(7210);
        show(ActionDescriptionPopup::create(action));
        EXPECT_TRUE(isOnScreen(R"("2h 0m 9s")"));
        ASSERT_TRUE(tap("picture:ui-stock-popup-item-stocknow-button.png"));
        EXPECT_EQ(timesShown("Instantly finish this action for 3 gems?"), 1);
    }

    Ref<ListAction> action;
};

TEST_F(ActionDescriptionTest, FinishesTheActionForGems)
{
    promptWith(3);
    ASSERT_TRUE(confirm());
    EXPECT_TRUE(action->getFinished());
    EXPECT_EQ(wallet().getGems(), 0);
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(ActionDescriptionTest, OffersTheStoreWhenGemsAreShort)
{
    // One gem fewer than the price of 3, so confirming has to leave the action running and say
    // why.
    promptWith(2);
    ASSERT_TRUE(confirm());
    EXPECT_FALSE(action->getFinished());
    EXPECT_EQ(timesShown("Not enough gems. Please buy more gems!"), 1);
}

TEST_F(ActionDescriptionTest, AsksNothingForAnActionThatEndedUnderThePrompt)
{
    promptWith(2);
    // The popup sees the end during the half second that follows, while the prompt still stands.
    // Two gems would not pay for the action, so a confirmation that still tried to buy would leave
    // a notice open.
    action->setTimeTillCompletion(0);
    game.wait(0.5);
    ASSERT_TRUE(confirm());
    EXPECT_EQ(wallet().getGems(), 2);
    EXPECT_EQ(openPopups(), 0);
}

} // namespace
} // namespace aror
