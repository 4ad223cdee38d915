/*
 * Drives a shop's popup with taps and frames in a launched town, and follows its effects on items,
 * wallet and map hints. Most cases share one path: openTown launches a save with its changes
 * already in it, a popup goes to the HUD's overlays, the test acts, and then it reads the screen
 * or the models. Changes to the save must therefore come before the launch, while items, staff and
 * coins are changed through their models afterwards. Button and cell are also checked without any
 * overlay, by setting an item's state directly.
 */
#include "panels/buildings/BusinessPopup.h"

#include "BuildingPanelTest.h"
#include "buildings/BusinessView.h"
#include "buildings/ResidenceView.h"
#include "missions/MissionTest.h"
#include "panels/Staffing.h"
#include "panels/buildings/StockAndSellCell.h"
#include "panels/buildings/StockableItemButton.h"
#include "ui/HintsLayer.h"

namespace aror {
namespace {

using BusinessPopupTest = BuildingPanelTest;

TEST_F(BusinessPopupTest, ShowsAnItemForEachWorkerAndOneVacancy)
{
    openTown();
    // The comparisons below yield 0 or 1 and so are the expected counts themselves: the florist's
    // one worker gives one "Hire" and one "Hire 3 Workers To Stock", the full bakery gives none of
    // either.
    for (const auto& [shop, workers] : {std::pair{Cinema, 0}, {Florist, 1}, {Bakery, 3}}) {
        SCOPED_TRACE(workers);
        // No frame passes: the first drawing has to be right already.
        hud().overlayNeedsDisplay(BusinessPopup::create(shop));
        // Nothing runs between showing and counting, so the container is put at full size by hand
        // instead of waiting for time to pass.
        hud().getOverLayArray().back()->getContainer()->setScale(1);
        EXPECT_EQ(timesShown("Stock"), workers);
        EXPECT_EQ(timesShown("Cost: "), workers);
        EXPECT_EQ(timesShown("Fire"), workers);
        EXPECT_EQ(timesShown("Hire"), workers < 3);
        EXPECT_EQ(timesShown("Hire a Worker To Stock"), workers < 1);
        EXPECT_EQ(timesShown("Hire 3 Workers To Stock"), workers < 3);
        hud().closeAllOverlays();
    }
    // A residence and an unknown key both yield no popup, so callers have to expect null.
    EXPECT_FALSE(BusinessPopup::create(Condos));
    EXPECT_FALSE(BusinessPopup::create("nowhere"));
}

TEST_F(BusinessPopupTest, StockCanBeSoldAfterItsWorkerHasLeft)
{
    openTown({{"regions.0b5cc5.buildings.1177cb.items.daisies.state", 4}});
    show(BusinessPopup::create(Florist));
    // Firing empties the worker's place while the item is ready for sale; the row has to keep its
    // "Sell" button although nobody is left to fire.
    Staffing::fire("Worker_3");
    EXPECT_EQ(timesShown("Fire"), 0);
    ASSERT_TRUE(tap(R"("Sell")"));
    EXPECT_EQ(item("daisies").getState(), ItemState::Selling);
}

TEST_F(BusinessPopupTest, RefusesToStockWithoutCoinsAndTakesNoPressThroughTheAlert)
{
    openTown({{"wallet.coins", 29}});
    show(BusinessPopup::create(Florist));
    // The position is kept, not the button, so that the second tap can be aimed at the same place
    // while the alert lies over it.
    const Point stock = findTarget(R"("Stock")")->centre;
    game.tap(stock);
    ASSERT_TRUE(play(R"(wait-for "Not enough coins to stock this item!")"));

    // The wallet now holds 129 coins, so a press that slipped through would no longer be sure to
    // fail for want of money. The refresh updates the popup beneath the open alert, and its
    // buttons must still get no touch.
    wallet().addCoins(100);
    hud().refreshOverlays();
    game.tap(stock);
    EXPECT_EQ(item("daisies").getState(), ItemState::CanStock);
}

TEST_F(BusinessPopupTest, BonusesShowTheirStampsAndNeverTurnProgressNegative)
{
    openTown();
    // Stocking starts before the bonus is set. The time left then belongs to the longer duration
    // and can exceed the new total, which would give a negative share; the display has to stop at
    // 0%.
    item("cupcake").startStocking();
    items().setStockRateIncrement(50);
    items().setDiscount(10);
    show(BusinessPopup::create(Bakery));
    EXPECT_EQ(timesShown("0%"), 2) << "on the dial, and on the icon above the shop";
    // One of the bakery's three items is being stocked and shows no cost, which leaves two.
    EXPECT_EQ(timesShown("Cost: "), 2);
    EXPECT_TRUE(isOnScreen("picture:ui-stamp-increase-stock-rate.1.png"));
    EXPECT_FALSE(isOnScreen("picture:ui-stamp-increase-sell-rate.1.png"));
    EXPECT_TRUE(isOnScreen("picture:ui-stock-discount-label.png"));
}

TEST_F(BusinessPopupTest, TheButtonFollowsItsItem)
{
    openTown();
    const auto cell = StockAndSellCell::create("baguette", 0);
    const auto button = cell->getButton();
    const std::vector<std::pair<ItemState, bool>> cases{{ItemState::Locked, false},      {ItemState::CanStock, true},
                                                        {ItemState::Unavailable, false}, {ItemState::Stocking, true},
                                                        {ItemState::Stocked, true},      {ItemState::Selling, true},
                                                        {ItemState::Sold, false}};
    for (const auto& [state, enabled] : cases) {
        item("baguette").setState(state);
        // The cell is in no overlay, so the button is updated by hand; a step of 0 lets no time
        // pass, and the item's state alone decides whether it is enabled.
        button->update(0);
        EXPECT_EQ(button->isEnabled(), enabled) << static_cast<int>(state);
    }
}

TEST_F(BusinessPopupTest, AViewForgetsItsPopupHoweverItCloses)
{
    openTown();
    const std::vector<std::pair<const char*, Callback>> openers{
        {Bakery, [] { view<BusinessView>(Bakery).showItems(); }},
        {Bakery, [] { view<BusinessView>(Bakery).showWorkers(); }},
        {Condos, [] { view<ResidenceView>(Condos).showWorkers(); }},
        {Condos, [] { view(Condos).showInfo(); }}};
    const std::vector<std::function<void(UIOverlay&)>> closers{&UIOverlay::hide, &UIOverlay::hideclose,
                                                               [](UIOverlay&) { hud().closeAllOverlays(); }};
    for (const auto& [building, open] : openers) {
        for (const auto& close : closers) {
            open();
            // Holding the popup keeps it alive after it closes. The null expected below then shows
            // that the view let go of it, not merely that the popup was destroyed.
            const auto popup = view(building).getCurrentOverlay();
            ASSERT_TRUE(popup);
            close(*popup);
            game.wait(0.5);
            EXPECT_FALSE(view(building).getCurrentOverlay());
        }
    }
}

using BusinessHintTest = MissionTest;

TEST_F(BusinessHintTest, TheHandLeadsFromTheStockButtonToTheIconOnTheMap)
{
    defineActive("batch", {{RecordId::StockFirstItemGoal, "stock-item", with({{"oname", "baguette"}})}});
    changeSave("regions.0b5cc5.buildings.117721.items.baguette.state", 2);
    openTown();
    HUD::commonHUD().overlayNeedsDisplay(BusinessPopup::create(Bakery));
    // Pressing the hint has to start the stocking and close the popup, after which the hand moves
    // from the overlay to the map. The last wait gives it time to settle on the icon.
    ASSERT_TRUE(play(R"(wait-for "All shops have 3 unique items. Tap to begin stocking."
                        wait 0.5s
                        press hint
                        wait-for "Tap the icon to instantly stock this item."
                        wait 1s)"));
    EXPECT_TRUE(HUD::commonHUD().getOverLayArray().empty());
    ASSERT_TRUE(isOnScreen("hint"));
    EXPECT_EQ(HintsLayer::sharedLayer().getWorldNode()->getUserText(), "cid-businessbutton-stocking");
}

} // namespace
} // namespace aror
