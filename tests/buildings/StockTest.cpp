/*
 * Exercises the items a shop stocks and sells: their states, prices, times, payments,
 * announcements and the icons of the shop. The tests launch a city from a saved game, some with
 * changed fields, then move items by calling their start and finish methods or by letting time
 * pass, and compare states and wallet. An item goes from CanStock through Stocking, Stocked and
 * Selling back to CanStock, while other items of the shop may have to wait for it. Changes to the
 * documents are made before the launch.
 */
#include "buildings/BusinessModel.h"
#include "buildings/BusinessSellingIcon.h"
#include "buildings/BusinessStockingIcon.h"
#include "buildings/BusinessView.h"
#include "buildings/CityTest.h"
#include "core/Events.h"
#include "ui/HUD.h"

namespace aror {
namespace {

const std::vector<std::string> BakeryItems{"baguette", "cupcake", "wedding-cake"};

class Stock : public CityTest {
protected:
    // The bakery has three workers of skill 1, who all dream of it.
    void launchBakery(const std::vector<std::pair<std::string, Value>>& changes = {})
    {
        launch(withBuildings(fixture("level-5.json"), changes));
    }

    static BusinessModel& bakery() { return model<BusinessModel>(Bakery); }
    static BusinessStockingIcon& stockingIcon() { return *view<BusinessView>(Bakery).getStockingIcon(); }
    static BusinessSellingIcon& sellingIcon() { return *view<BusinessView>(Bakery).getStockedIcon(); }
    static std::string pictureOn(const BuildingAlertIcon& icon) { return as<Sprite>(icon.getIcon())->getPicture(); }

    // Finishes by a direct call, so no stocking time passes. The item must be in CanStock and the
    // wallet able to pay.
    static void stock(const std::string& key)
    {
        item(key).startStocking();
        item(key).finishedStocking();
    }

    // Each pass is a separate one-second update, unlike updateForInterval, which takes a whole
    // absence in one call.
    static void tick(int seconds)
    {
        for (int second = 0; second < seconds; ++second)
            items().update(1);
    }

    static void expectReadyForUse(const BuildingAlertIcon& icon)
    {
        EXPECT_TRUE(icon.isEnabled());
        EXPECT_EQ(icon.getOpacity(), 255);
        EXPECT_EQ(icon.getRotation(), 0);
    }
};

// Each digit of a row is the state of one item, in the order of BakeryItems: 0 locked, 1 unlocked
// but waiting, 2 can be stocked, 3 stocking, 4 stocked, 5 selling. In "413" the baguette is
// stocked, the cupcake waits and the cake is being stocked. Rows build on each other, so a new one
// changes what the later ones start from.
TEST_F(Stock, TheItemsOfAShopMoveThroughTheirStatesTogether)
{
    enum Step { Hire, Fire, StartStocking, FinishStocking, StartSelling, FinishSelling };
    const struct {
        Step step;
        // The worker's number, or the item's slot.
        int which;
        std::string_view states;
        std::string_view why;
    } steps[] = {
        {StartStocking, 0, "000", "a locked item can't be stocked"},
        {Hire, 0, "200", "each worker unlocks an item"},
        {FinishStocking, 0, "200", "nothing is stocking"},
        {StartSelling, 0, "200", "nothing is stocked"},
        {StartStocking, 0, "300", ""},
        {Hire, 1, "310", "unlocked, but the shop is busy"},
        {StartStocking, 1, "310", "one at a time"},
        {Fire, 1, "310", "refused"},
        {FinishStocking, 0, "410", "the others wait for the sale"},
        {Hire, 2, "412", "nothing is stocking any more"},
        {StartStocking, 2, "413", ""},
        {StartSelling, 0, "513", "a sale frees nothing while another item stocks"},
        {FinishSelling, 0, "113", ""},
        {FinishStocking, 2, "114", ""},
        {Fire, 2, "114", "what is stocked stays"},
        {StartSelling, 2, "225", ""},
        {FinishSelling, 2, "220", "its worker has gone"},
        {StartStocking, 1, "130", ""},
        {FinishStocking, 1, "140", ""},
        {Fire, 0, "140", ""},
        {Fire, 1, "140", ""},
        {StartSelling, 1, "050", "nobody is left for the item that waited"},
        {Hire, 0, "250", ""},
        {Fire, 0, "050", ""},
        {FinishSelling, 1, "000", ""},
    };
    launchBakery({{"117721.workers", Value::array()}, {"117721.items", Value::array()}});

    for (const auto& [step, which, states, why] : steps) {
        const std::string worker = fmt::format("Worker_{}", which);
        StockableItem& subject = item(BakeryItems[which]);
        // The order must match Step, whose value is the index. The array is rebuilt for each row
        // because its lambdas refer to that row's worker and subject.
        const Callback operations[] = {[&] { city().hireWorker(worker, Bakery); },
                                       [&] { city().fireWorker(worker, Bakery); },
                                       [&] { subject.startStocking(); },
                                       [&] { subject.finishedStocking(); },
                                       [&] { subject.startSelling(); },
                                       [&] { subject.finishedSelling(); }};
        operations[step]();

        std::string now;
        for (const std::string& key : BakeryItems)
            now += std::to_string(static_cast<int>(item(key).getState()));
        ASSERT_EQ(now, states) << why;
        // A shop is idle when its items are all locked or ready to stock, as in "220" and even
        // "000"; a single waiting, stocked or busy one ends that.
        EXPECT_EQ(city().getIdleBusinesses().contains(Bakery), now.find_first_not_of("02") == now.npos) << now;
        EXPECT_EQ(city().getStockedBusinesses().contains(Bakery), now.find('4') != now.npos) << now;
    }
}

TEST_F(Stock, PricesAndTimesAreCutByWholePercentages)
{
    // A price may be a range, of which the second number counts: "10-20" gives 20 and "5-150-x"
    // gives 150. A lone number is used as it is.
    changeDocument("items", "data.baguette.price", "10-20");
    changeDocument("items", "data.cupcake.price", "120");
    changeDocument("items", "data.wedding-cake.price", "5-150-x");
    changeDocument("items", "data.cupcake.tier", 4);
    changeDocument("items", "data.daisies.price", "0-2147483647");
    changeDocument("items", "data.daisies.itemreturn", 0);
    launchBakery();
    StockableItem& cake = item("wedding-cake");
    EXPECT_EQ(item("baguette").getBaseStockingPrice(), 20);
    EXPECT_EQ(item("cupcake").getBaseStockingPrice(), 120);

    // These setters add to what was set before, so the discounts make 14. With 3 for skill the
    // cake loses 17 percent of 150, 25.5 cut to 25, and costs 125.
    items().setDiscount(4);
    items().setDiscount(10);
    items().setStockRateIncrement(8);
    items().setSellRateIncrement(33);
    EXPECT_EQ(cake.getStockingPrice(), 125) << "3 for skill and 14 more";
    EXPECT_EQ(cake.getStockingTime(), 121) << "25 for three dream jobs and 8 more";
    EXPECT_EQ(item("cupcake").getStockingTime(), 83) << "its tier asks for four";
    EXPECT_EQ(cake.getSellingTime(), 81);
    EXPECT_EQ(cake.getSellingPrice(), 480);
    // Fifteen percent of 2147483647, rounded down, is 322122547. Multiplying that price by a
    // percentage before dividing needs more than 32 bits.
    EXPECT_EQ(item("daisies").getStockingPrice(), 1825361100);
    EXPECT_EQ(item("daisies").getSellingTime(), 1);

    // Cuts beyond 100 percent stop at a price of 0 and a time of 1 second.
    items().setDiscount(200);
    items().setStockRateIncrement(200);
    EXPECT_EQ(cake.getStockingPrice(), 0);
    EXPECT_EQ(cake.getStockingTime(), 1);
}

TEST_F(Stock, ASalePaysTheSameHoweverItsTimePasses)
{
    // Past what a float holds exactly, and with a remainder.
    changeDocument("items", "data.baguette.itemroi", 100000035);
    changeDocument("items", "data.baguette.itemreturn", 11);
    launchBakery();
    // A second of the sale pays 100000035 / 11 rounded down, 9090912, so a whole sale brings
    // 100000032 and the remainder of 3 is not paid. Each way must reach that sum: too long an
    // absence adds nothing, and a negative interval takes nothing back.
    const std::pair<std::string_view, Callback> ways[] = {
        {"ticks", [] { tick(11); }},
        {"partly away", [] { tick(2), items().updateForInterval(5), tick(4); }},
        {"away for longer", [] { items().updateForInterval(250), tick(1); }},
        {"with the clock set back", [] { items().updateForInterval(-50), tick(11); }},
        {"gems", [] { tick(3), item("baguette").instantSell(); }},
    };
    for (const auto& [name, pass] : ways) {
        stock("baguette");
        // Read after stocking, so the stocking price is not part of the difference.
        const int before = wallet().getCoins();
        item("baguette").startSelling();
        pass();
        EXPECT_EQ(wallet().getCoins() - before, 9090912 * 11) << name;
        EXPECT_EQ(item("baguette").getState(), ItemState::CanStock) << name;
    }
}

TEST_F(Stock, EachStepIsAnnouncedBeforeTheShopActsOnIt)
{
    launchBakery();
    const auto observer = std::make_shared<Object>();
    // The handler records the state at the moment of the post: "stocking-item 2" shows the item
    // still in CanStock. The repeated instant calls below add no entry and take no gem.
    for (const auto name : {Event::StockingItem, Event::StockItemInstant, Event::StockItem, Event::SellingItem,
                            Event::SellItemInstant, Event::SellItem})
        observer->observe(name, [this](const Notification& posted) {
            heard.push_back(
                fmt::format("{} {}", posted.name, static_cast<int>(posted.as<StockableItem>()->getState())));
        });
    StockableItem& cake = item("wedding-cake");
    cake.startStocking();
    cake.instantStock();
    cake.instantStock();
    cake.startSelling();
    cake.instantSell();
    cake.instantSell();
    EXPECT_EQ(heard, (std::vector<std::string>{"stocking-item 2", "stock-item-instant 3", "stock-item 3",
                                               "selling-item 4", "sell-item-instant 5", "sell-item 6"}));
    EXPECT_EQ(wallet().getGems(), 18);
    EXPECT_EQ(wallet().getCoins(), 2000 - 146 + 480);
}

TEST_F(Stock, NothingChangesWhenCoinsOrGemsAreShort)
{
    launchBakery();
    // Started while there is money, and before listening begins, so that its own event is not
    // heard.
    item("daisies").startStocking();
    // Despite their names these calls spend the amount, leaving 19 coins and no gems.
    wallet().canSpendCoins(wallet().getCoins() - 19);
    wallet().canSpendGems(20);
    listenFor({Event::StockingItem, Event::StockItem});

    item("baguette").startStocking();
    ASSERT_TRUE(play("wait-for \"Not enough coins to stock this item!\""));
    item("daisies").instantStock();
    EXPECT_EQ(item("baguette").getState(), ItemState::CanStock);
    EXPECT_EQ(item("daisies").getState(), ItemState::Stocking);
    EXPECT_EQ(wallet().getCoins(), 19);
    EXPECT_EQ(game.countInRecord("User Failed to Speedup Stocking Daisies"), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Stock, TheStockButtonVisitsTheShopsInTurnAndARefreshStartsOver)
{
    launchBakery({{"117721.items.baguette.state", 4}, {"1177cb.items.daisies.state", 4}});
    for (const char* expected : {Bakery, Florist, Bakery})
        EXPECT_EQ(city().showStockedBusiness()->getViewKey(), expected);
    city().refreshStockedBusinesses();
    EXPECT_EQ(city().showStockedBusiness()->getViewKey(), Bakery);
}

TEST_F(Stock, TwoQuickTapsOpenOnePopup)
{
    launchBakery();
    view(Bakery).selected();
    game.wait(0.2);
    view(Bakery).selected();
    // The popup opens with a delay; the second tap falls within it and must not open another.
    EXPECT_EQ(HUD::commonHUD().getOverLayArray().size(), 0u);
    game.wait(1);
    EXPECT_EQ(HUD::commonHUD().getOverLayArray().size(), 1u);
}

TEST_F(Stock, RestoredItemsShowTheirIconsAndKeepTheStaff)
{
    launchBakery({{"117721.items.baguette.state", 5},
                  {"117721.items.baguette.statetime", 15},
                  {"117721.items.cupcake.state", 3},
                  {"117721.items.cupcake.statetime", 17}});
    EXPECT_TRUE(sellingIcon().isVisible() && stockingIcon().isVisible());
    EXPECT_EQ(pictureOn(sellingIcon()), "item-baguette.png");
    EXPECT_EQ(pictureOn(stockingIcon()), "item-cupcake.png");
    // Refused because the cupcake is being stocked; a sale alone would not prevent it.
    EXPECT_FALSE(bakery().fireWorker("Worker_0"));
}

TEST_F(Stock, TheIconShowsTheItemThatATapOnItWouldActOn)
{
    launchBakery({{"117721.items.baguette.state", 4}, {"117721.items.cupcake.state", 4}});
    item("baguette").startSelling();
    EXPECT_EQ(pictureOn(sellingIcon()), "item-baguette.png");
    // The running sale owns the icon, so a tap opens its tray and must leave the waiting cupcake
    // unsold.
    sellingIcon().activate();
    EXPECT_TRUE(sellingIcon().isTrayShown());
    EXPECT_EQ(item("cupcake").getState(), ItemState::Stocked);

    item("baguette").finishedSelling();
    EXPECT_EQ(pictureOn(sellingIcon()), "item-cupcake.png");
    sellingIcon().activate();
    EXPECT_EQ(item("cupcake").getState(), ItemState::Selling);
}

TEST_F(Stock, ASpeedUpPaysForTheItemThatWasTapped)
{
    launchBakery({{"117721.items.cupcake.state", 4}, {"117721.items.wedding-cake.state", 4}});
    item("cupcake").startSelling();
    sellingIcon().speedUpButtonCallback();
    game.wait(1);
    // The speed-up is still under way here. It must go on to finish the cupcake it was started
    // for, at one gem, though the cake is now selling too.
    item("wedding-cake").startSelling();
    game.wait(1.5);
    EXPECT_EQ(item("cupcake").getState(), ItemState::CanStock);
    EXPECT_EQ(item("wedding-cake").getState(), ItemState::Selling);
    EXPECT_EQ(wallet().getGems(), 19);
    expectReadyForUse(sellingIcon());
    EXPECT_TRUE(findTarget("\"SELLING\""));
}

TEST_F(Stock, ASpeedUpWhoseItemHasFinishedCostsNothing)
{
    launchBakery();
    item("baguette").startStocking();
    stockingIcon().speedUpButtonCallback();
    game.wait(1);
    // Before the speed-up ends, its baguette has left Stocking and the cupcake has taken its
    // place. No gem may go to the cupcake, so all 20 remain.
    item("baguette").finishedStocking();
    item("baguette").startSelling();
    item("cupcake").startStocking();
    game.wait(1.5);
    EXPECT_EQ(item("cupcake").getState(), ItemState::Stocking);
    EXPECT_EQ(wallet().getGems(), 20);
    expectReadyForUse(stockingIcon());
    EXPECT_TRUE(findTarget("\"STOCKING\""));
}

} // namespace
} // namespace aror
