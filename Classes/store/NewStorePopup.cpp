/*
 * Runs a tabbed store in which one strip of tiles is thrown away and rebuilt for each page. A tab
 * press sets which buttons show, then picks a page method, which gets a new strip from startPage
 * and fills it. A tapped building goes through a level check to the checkout, which is given
 * buyBuilding as the step to run next; a sale closes the window. Costumes bypass the checkout, and
 * treasure tiles start their own purchase.
 */
#include "store/NewStorePopup.h"

#include "characters/CharacterMasterController.h"
#include "characters/OwnerModel.h"
#include "core/TouchDBHelper.h"
#include "core/User.h"
#include "missions/TutorialManager.h"
#include "platform/QVAnalytics.h"
#include "store/Checkout.h"
#include "store/CostumeTile.h"
#include "store/IAPTile.h"
#include "store/ShareChannel.h"
#include "store/StoreSharingTile.h"
#include "store/StoreTile.h"
#include "ui/ControlsManager.h"
#include "ui/HintsLayer.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

constexpr std::string_view ShopsTab = "shop_button";
constexpr std::string_view HousesTab = "residence_button";
constexpr std::string_view TreasureTab = "treasure_button";
// Its buttons never show.
constexpr std::string_view CostumesTab = "COSTUME_button";

// The id links a button to its page: the press callback passes it to storeButonPressed, and
// setButtonStatus compares it with the id each button carries.
struct TabLook {
    std::string_view id;
    std::string_view icon;
    std::string_view greyed;
};

// From right to left.
constexpr TabLook TabLooks[] = {
    {ShopsTab, "ui-store-catagory-button-shops-icon.png", "ui-store-catagory-button-shops-icon-bw.png"},
    {HousesTab, "ui-store-catagory-button-residences-icon.png", "ui-store-catagory-button-residences-icon-bw.png"},
    {TreasureTab, "ui-store-catagory-button-treasure-icon.png", "ui-store-catagory-button-treasure-icon-bw.png"},
    {CostumesTab, "ui-store-catagory-button-costume.png", "ui-store-catagory-button-costume-bw.png"},
};

} // namespace

// The order matters: the tab row is placed by the edge of the tabs tray, and the first press at
// the end needs both the tray and the tabs.
void NewStorePopup::init()
{
    FullScreenPopup::init();
    titleLabel->place({screenWidth() / 2, titleLabel->getY()}, Anchor::Top);
    // Clear of the balances.
    maxTitleWidth = 0.34f * screenWidth() - 80;
    checkout = add(Checkout::create());
    checkout->setLabels(addBalance(0.18f * screenWidth(), "ui-coin-gems-icon.png"),
                        addBalance(0.33f * screenWidth(), "ui-store-gems-icon.png"));
    tabsTray = container->add(Sprite::create("ui-store-image-tabs-tray.png"), screenCentre());
    createStoreTray();
    storeButonPressed(ShopsTab);
}

Ref<Label> NewStorePopup::addBalance(float x, std::string_view icon)
{
    const auto tray =
        container->add(Sprite::create("ui-store-currency-tray.png"), {x, titleLabel->getY()}, Anchor::Top);
    container->add(Sprite::create(icon), {tray->left().x, tray->getY()}, {0.5, 0.85}, 1);
    return container->add(bodyTitleText(""), tray->getPosition() - Point{0, 0.2 * tray->height()}, Anchor::Top, 1);
}

void NewStorePopup::createStoreTray()
{
    const auto tabMenu = container->add(CustomMenu::create(getMenuPriority()), Point{}, 5);
    Point place{tabsTray->right().x, 0.1 * screenHeight()};
    for (const TabLook& look : TabLooks) {
        const auto addButton = [&](std::string_view picture) {
            const auto press = weakCall(this, [this, id = look.id] { storeButonPressed(id); });
            auto button = tabMenu->add(HUDButton::create(press, picture, look.greyed), place, Anchor::Right);
            button->setButtonId(std::string(look.id));
            return button;
        };
        // Both buttons are added at the same `place`, which moves only after the pair is done, so
        // switching tabs means showing one and hiding the other.
        const Tab tab{addButton("ui-store-catagory-button-costume1.png"), addButton(look.greyed)};
        tab.active->setIcon(look.icon);
        tabs.push_back(tab);
        // Steps left by a button's width and a twentieth more: a button 60 wide moves the next
        // pair by 63. The costume pair comes last, so its hidden place leaves no hole in the row.
        place.x -= 1.05f * tab.active->width();
    }
}

void NewStorePopup::storeButonPressed(std::string_view buttonId)
{
    setButtonStatus(buttonId);
    if (buttonId == TreasureTab) {
        showForIAP();
    } else if (buttonId == CostumesTab) {
        showForCostumes();
    } else {
        setTitleMessage(buttonId == HousesTab ? "Houses" : "Shops");
        showForBuildings(buttonId == HousesTab ? Checkout::housesForSale() : Checkout::shopsForSale());
    }
}

void NewStorePopup::setButtonStatus(std::string_view buttonId)
{
    for (const auto& [active, greyed] : tabs) {
        const std::string& id = active->getButtonId();
        // Exactly one of each pair shows, save for the costume pair, which stays hidden even when
        // its own page is chosen.
        active->setVisible(id != CostumesTab && id == buttonId);
        greyed->setVisible(id != CostumesTab && id != buttonId);
    }
}

// A goal that led here may have put a hand on its building's tile.
void NewStorePopup::hideclose()
{
    HintsLayer::sharedLayer().resetPointer();
    FullScreenPopup::hideclose();
}

// Disabling is needed besides hiding, because setButtonStatus changes visibility alone and could
// bring a button back into view.
void NewStorePopup::hideTabs()
{
    for (const auto& [active, greyed] : tabs) {
        for (const auto& button : {active, greyed}) {
            button->setEnabled(false);
            button->setVisible(false);
        }
    }
}

void NewStorePopup::startPage()
{
    // No strip exists before the first page; later pages must take the old one out, or its tiles
    // would stay beneath the new ones.
    if (strip)
        strip->removeFromParent();
    const Size tray = tabsTray->getContentSize();
    strip = TileStrip::create({0.95 * tray.width, tray.height}, getMenuPriority());
    // While the tutorial runs the strip stays still; showForSharing turns scrolling back on for
    // its own page.
    strip->setScrolls(!TutorialManager::defaultManager().tutorialActive());
    container->add(strip, tabsTray->getPosition() - tray.at({0.48, 0.52}), 2);
}

void NewStorePopup::showForBuildings(const std::vector<Value>& buildings, bool)
{
    // A beginner may buy only what the first missions put on the page.
    if (User::defaultUser().getLevel() <= 1)
        hideTabs();
    startPage();
    for (int row = 0; const Value& building : buildings) {
        const auto tile = StoreTile::create(building, getMenuPriority());
        // The callback keeps its own copy of the entry, so it doesn't depend on the caller's list
        // living on.
        tile->setTarget(weakCall(this, [this, building] { buyItem(building); }));
        ControlsManager::defaultManager().registerControl(tile, "cid-storebutton-house-entry", row++);
        strip->append(tile);
    }
}

void NewStorePopup::showForIAP()
{
    logEvent("User Tapped - Show Treasure");
    setTitleMessage("Treasure");
    // Repeats what a tab press has done already, but marks the right tab when this page is opened
    // directly.
    setButtonStatus(TreasureTab);
    startPage();
    for (const Product& product : Product::onSale())
        strip->append(IAPTile::create(product, getMenuPriority()));
}

void NewStorePopup::showForSharing()
{
    setTitleMessage("Free Gems");
    startPage();
    strip->setScrolls(true);
    for (const char* channel : ShareChannel::All)
        strip->append(StoreSharingTile::create(channel, getMenuPriority()));
}

void NewStorePopup::showForCostumes()
{
    setTitleMessage("Costumes");
    startPage();
    for (const Value& costume :
         TouchDBHelper::sharedHelper().getDictionaryForKey("costumes")["data"].members().values()) {
        const auto tile = CostumeTile::create(costume, getMenuPriority());
        tile->setTarget([costume] { buyCostume(costume); });
        strip->append(tile);
    }
}

void NewStorePopup::buyItem(const Value& building)
{
    // A building of level 5 is refused to a player at level 4 and goes to the checkout at level 5.
    if (const int level = building["level"].toInt(); User::defaultUser().getLevel() < level)
        showAlert(fmt::format("Please reach Level {} to unlock this building", level));
    else
        checkout->begin(building, weakCall(this, [this, building] { buyBuilding(building); }));
}

void NewStorePopup::buyBuilding(const Value& building)
{
    const std::string& key = building["name"].text();
    // The checkout decides whether the sale goes through; on false the window stays open.
    if (checkout->buyBuilding(building)) {
        hideclose();
        logEvent("User Bought Building " + key);
    } else {
        logEvent("User Failed to Buy Building");
        logEvent("User Failed to Buy Building " + key);
    }
}

// Costumes are free, whatever their tags say. One whose owner has not come to town yet dresses nobody.
void NewStorePopup::buyCostume(const Value& costume)
{
    const std::string& key = costume["character"].text();
    if (const auto owner = CharacterMasterController::sharedController().getOwnerForKey(key))
        owner->setCostume(key, costume["skinName"].text());
    else
        logInfo("costumes: \"{}\" is not in town", key);
}

} // namespace aror
