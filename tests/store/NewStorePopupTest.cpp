/*
 * Tests the store window and its cards: buildings, treasure, costumes and free gems. A tap on a
 * building card first counts the coins down on screen, and the building and the charge follow only
 * at the end, so many cases step in during that short wait. They interrupt it, spend the coins
 * elsewhere or close the window, then compare wallet and buildings with the start of 1000 coins
 * and 2 buildings. Other cases show the window chosen offers by changing the documents behind it.
 */
#include "store/NewStorePopup.h"

#include "buildings/BuildingFactory.h"
#include "characters/CharacterMasterController.h"
#include "characters/OwnerModel.h"
#include "core/RecordIds.h"
#include "core/WorldLayer.h"
#include "platform/SocialManager.h"
#include "store/FreeGemsTab.h"
#include "store/Product.h"
#include "store/ShoppingTest.h"
#include "store/StoreTile.h"
#include "ui/CharacterDialogOverlay.h"

namespace aror {
namespace {

class StoreWindow : public ShoppingTest {
protected:
    void openStore()
    {
        begin();
        store = open(NewStorePopup::create());
    }

    // A real building's entry, used as a pattern for cards that differ from it in one value.
    static Value florist()
    {
        return BuildingFactory::defaultFactory().getBuildingSequenceInfo(RecordId::SecondBusiness);
    }

    Ref<NewStorePopup> store;
};

TEST_F(StoreWindow, CountsTheCoinsDownBehindABlockAndOnlyThenCharges)
{
    openStore();
    // The taps on another card and on the close button come during the countdown and must do
    // nothing. After 0.8 seconds the display is already at 700, while the wallet still holds 1000.
    ASSERT_TRUE(play(R"(
        tap "Petal Pushers"
        wait 0.3s
        tap "Shear Luck"
        tap picture:ui-close-button.png
        wait 0.5s
        expect "700"
    )"));
    EXPECT_EQ(wallet().getCoins(), 1000);

    game.wait(1);
    EXPECT_EQ(std::pair(wallet().getCoins(), countBuildings()), std::pair(700, 3));
    EXPECT_TRUE(store->hasEnded());
    // Looks in the record for the placing, which must have been noted along with the purchase.
    const auto placed =
        std::ranges::find_if(game.getRecord(), [](auto& line) { return line.find("Building Placed") != line.npos; });
    ASSERT_NE(placed, game.getRecord().end());
    EXPECT_NE(placed->find("1000"), placed->npos) << *placed;
}

TEST_F(StoreWindow, APurchaseIsCalledOffWhenTheWindowLeavesTheScene)
{
    openStore();
    // Half a second is too short for the charge, so the dialog arrives in the middle of the
    // countdown.
    ASSERT_TRUE(play("tap \"Petal Pushers\"\nwait 0.5s"));
    hud().showDialog(CharacterDialogOverlay::create(
        Value::array({Value::dictionary({{"character", RecordId::Protagonist}, {"dialog", "Wait a moment!"}})})));
    // The display is back at 1000 after the dialog, and the same card can be tapped again.
    ASSERT_TRUE(play("talk\nwait 2s\nexpect \"1000\"\ntap \"Petal Pushers\"\nwait 0.5s"));

    // The second purchase is cut off by closing everything. The block on input must go too, or the
    // store button could not open a new window.
    hud().closeAllOverlays();
    ASSERT_TRUE(play("wait 2s\ntap control:cid-hudbutton-store\nwait-for \"Shops\" 1s"));
    EXPECT_EQ(std::pair(wallet().getCoins(), countBuildings()), std::pair(1000, 2));
}

TEST_F(StoreWindow, ChargesNothingForWhatItCannotDeliver)
{
    openStore();
    // The card keeps the florist's price and look, but its name leads to a building that cannot be
    // delivered.
    for (const char* key : {"no-such-building", RecordId::FirstBusiness}) {
        store->showForBuildings({withValueAt(florist(), "name", key)});
        ASSERT_TRUE(play("tap control:cid-storebutton-house-entry-00\nwait 1.5s\nexpect \"1000\""));
    }

    store->showForBuildings({florist()});
    ASSERT_TRUE(play("tap control:cid-storebutton-house-entry-00"));
    // The card costs 300 and the purchase has begun, but now only 50 coins are left. The charge
    // must fail at the end, and the display must show 50 and not the 700 it was counting towards.
    wallet().canSpendCoins(950);
    ASSERT_TRUE(play("wait 1.5s\nexpect-no \"700\"\nexpect \"50\""));
    EXPECT_EQ(countBuildings(), 2);
    EXPECT_EQ(game.countInRecord(std::string("User Failed to Buy Building ") + RecordId::SecondBusiness), 1);
    EXPECT_FALSE(store->isClosing());
}

TEST_F(StoreWindow, OnlyATapOnAVisibleCardBuys)
{
    openStore();
    const Point first = placeOf("control:cid-storebutton-house-entry-00");
    // Moves the strip 200 to the left, which takes the first card out of view but leaves it in the
    // scene.
    game.drag(first + Point{200, 0}, first);
    game.wait(1);
    ASSERT_FALSE(isOnScreen("\"Petal Pushers\""));

    // Beside the strip, where the first card now lies hidden, and above and below a card that shows.
    for (const Point miss : {Point{20, first.y}, first + Point{-50, 100}, first - Point{50, 100}})
        game.tap(miss);
    // A finger that moves 8 units on a card is dragging, not tapping.
    game.drag(first, first + Point{0, 8});
    game.wait(1.5);
    EXPECT_EQ(game.countInRecord("ShopCoinsGemsSpent"), 0);
    // Only the store itself is open, so no tap led to another window.
    EXPECT_EQ(hud().getOverLayArray().size(), 1u);
}

TEST_F(StoreWindow, ABeginnerGetsNoTabs)
{
    // A player at level 1, while the other cases keep the level in the save.
    begin(withValueAt(fixture("shopping.json"), "user", Value::dictionary({{"level", 1}, {"xp", 0}})));
    open(NewStorePopup::create());
    EXPECT_TRUE(play("expect \"Shops\"\nexpect-no picture:ui-store-catagory-button-treasure-icon-bw.png"));
}

TEST_F(StoreWindow, TheElfPackIsKnownByItsIdAndTheOtherPicturesGoByPosition)
{
    // Moves the elf pack to the third place and another gem offer to the front, so that position
    // and id no longer go together.
    changeDocument("iaps", "data.elf1._row", 3);
    changeDocument("iaps", "data.gems2._row", 1);
    begin();
    const auto describe = [](std::size_t count) {
        std::vector<std::string> offers;
        for (const Product& product : Product::onSale())
            offers.push_back(fmt::format("{} {} {}", product.getAmount(), product.getCostText(), product.getPicture()));
        // Cuts the list to the first few. If there were fewer offers, empty strings would fill it
        // and the comparison would fail.
        offers.resize(count);
        return offers;
    };
    using Offers = std::vector<std::string>;
    EXPECT_EQ(describe(3), (Offers{"35 $2.99 ui-treasure-handful-of-gems.png",
                                   "10 $0.99 ui-treasure-bundle-of-gems.png", "65 $4.99 ui-treasure-ship.png"}));

    // Starting Christmas adds the elf pack in third place and changes the pictures of gems: the 10
    // go from bundle to handful, the 65 from ship to chest. The elf pack has its own picture.
    WorldLayer::sharedWorldLayer().startChristmas();
    EXPECT_EQ(describe(4),
              (Offers{"35 $2.99 ui-treasure-handful-of-gems.png", "10 $0.99 ui-treasure-handful-of-gems.png",
                      "20 $0.99 ui-store-treasure-xmas-spawn-elves.png", "65 $4.99 ui-treasure-chest.png"}));
}

TEST_F(StoreWindow, AnOfferOfNoKnownKindShowsZerosAndSellsNothing)
{
    // This single offer has a title and a price but nothing that says what it gives.
    setDocument("iaps", withValueAt({}, "data.odd", Value::dictionary({{"title", "Mystery"}, {"price", "7"}})));
    openStore();
    store->showForIAP();
    EXPECT_TRUE(play("expect \"0\"\ntap \"Mystery\"\nwait 1s\nexpect-recorded \"User Tapped on\" 0"));
    EXPECT_EQ(hud().getOverLayArray().size(), 1u);
}

TEST_F(StoreWindow, CostumesAreFreeAndNeedTheirOwnerInTown)
{
    openStore();
    store->storeButonPressed("COSTUME_button");
    // Taps a costume whose owner is not in town, then one whose owner is. Only the second may
    // change a skin, and the 5 gems stay untouched.
    ASSERT_TRUE(play("expect \"Costumes\"\ntap \"Disco Sal\"\ntap \"Merry Mabel\"\nwait 1s"));
    EXPECT_EQ(CharacterMasterController::sharedController().getOwnerForKey(RecordId::FirstTutorialOwner)->getSkin(),
              "mabel-festive");
    EXPECT_EQ(wallet().getGems(), 5);
}

TEST_F(StoreWindow, SharingWorksFromTheButtonAndFromTheCardOfAGreyOne)
{
    begin();
    hud().getFreeGems();
    ASSERT_TRUE(play(
        "wait-for \"Free Gems\"\nscroll-to \"Email\"\nwait 1s\ntap \"Share\"@4\nexpect-recorded \"open | mailto:\" 1"));

    // Makes the fourth channel, the email, unavailable on its button, while the third stays as it
    // was.
    SocialManager::sharedManager().refreshChannelStats(Value::dictionary({{"text", 2}}));
    const auto isEnabled = [](std::string_view label) {
        return findTarget(label)->node->findAncestor<MenuItem>()->isEnabled();
    };
    EXPECT_TRUE(isEnabled("\"Share\"@3"));
    EXPECT_FALSE(isEnabled("\"Share\"@4"));
    // The card around the grey button still opens the mail, which makes two in the record.
    EXPECT_TRUE(play("tap \"Email\"\nexpect-recorded \"open | mailto:\" 2"));
}

TEST_F(StoreWindow, TheCardsThatNoPageOffersActAsWell)
{
    openStore();
    int taps = 0;
    const auto freeGems = FreeGemsTab::create(store->getMenuPriority());
    // No target is set yet, so this must pass without effect. Only the second call counts.
    freeGems->activate();
    freeGems->setTarget([&] { ++taps; });
    freeGems->activate();
    EXPECT_EQ(taps, 1);

    const auto tile = as<StoreTile>(findTarget("control:cid-storebutton-house-entry-00")->node);
    // Turns the card to its description, which hides the name. The tap on it must not buy, and
    // setItem() turns it back.
    tile->setDescription();
    ASSERT_TRUE(play("expect-no \"Petal Pushers\"\ntap picture:ui-hud-newmission-iconB.png\nwait 1.5s"));
    EXPECT_EQ(countBuildings(), 2);
    tile->setItem();
    EXPECT_TRUE(isOnScreen("\"Petal Pushers\""));
}

} // namespace
} // namespace aror
