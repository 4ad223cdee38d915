/*
 * Lays out a building's card from two records: the sequence entry gives region, XP and price, and
 * the catalogue record found through it gives the name, text, picture and type. The facts stand in
 * a column whose last row moves down for shops. BUILD runs the callback set by the owner and then
 * hides the card. Low-level players also get a pointer at that button, which both `build` and
 * `hideclose` take away again.
 */
#include "panels/buildings/BuildConfirmationPopup.h"

#include "buildings/BuildingFactory.h"
#include "buildings/BuildingModel.h"
#include "core/GameUtils.h"
#include "core/User.h"
#include "map/Region.h"
#include "map/RegionManager.h"
#include "panels/PanelParts.h"
#include "ui/ControlsManager.h"
#include "ui/CustomMenu.h"
#include "ui/HUDButton.h"
#include "ui/HintsLayer.h"

namespace aror {
namespace {

constexpr Color Ink{109, 13, 0};
// Beginners are shown where to tap.
constexpr int LastGuidedLevel = 3;

// Types other than beach and forest share the city icon.
std::string_view regionIcon(RegionType type)
{
    switch (type) {
    case RegionType::Beach:
        return "ui-shops-region-icon-beach.png";
    case RegionType::Forest:
        return "ui-shops-region-icon-forest.png";
    default:
        return "ui-shops-region-icon-city.png";
    }
}

} // namespace

Ref<BuildConfirmationPopup> BuildConfirmationPopup::create(const Value& entry)
{
    return make<BuildConfirmationPopup>(entry);
}

void BuildConfirmationPopup::init(const Value& entry)
{
    UIOverlay::init(OverlaySize::List);
    // The entry's "name" is the key into the catalogue; the "name" in the record found there is
    // the title that players see.
    const Value& description = BuildingFactory::defaultFactory().getBuildingInfo(entry["name"].text());
    setTitleMessage(description["name"].text());
    container->add(Sprite::create("ui-info-popup-background-panel.png"), screenCentre() + Point{97, -21});
    container->add(bodyText(description["description"].text(), 18, Ink, {211, 88}, Align::Left, VerticalAlign::Centre),
                   screenCentre() + Point{97, 65});
    addPicture(description);
    addFacts(entry, description);
    addBuildButton();
    // Levels up to and including 3 get the pointer. The negative vertical scale turns it upside
    // down.
    if (User::defaultUser().getLevel() <= LastGuidedLevel)
        HintsLayer::sharedLayer().showPointer({screenWidth() / 2 + 135, 110}, 135)->setScaleY(-1);
}

void BuildConfirmationPopup::addPicture(const Value& description)
{
    // Glow and picture share this centre; the glow is added first and so lies behind.
    const Point place = screenCentre() + Point{-112, -22};
    container->add(Sprite::create("ui-store-shopinfo-popup-building-glow.png"), place);
    GameUtils::resizeNodeToFitFrame({195, 255}, container->add(cataloguePicture(description), place));
}

void BuildConfirmationPopup::addFacts(const Value& entry, const Value& description)
{
    const std::string regionName = RegionManager::sharedManager().getRegionNameForKey(entry["region_name"].text());
    const auto region = addFact("Region:", {-7, 2}, regionName, 6);
    // The type is looked up by the region's name, not its key. A name that matches no type gets no
    // icon, and the text stands alone.
    if (const auto type = regionTypeNamed(regionName))
        container->add(Sprite::create(regionIcon(*type)), region->right() + Point{2, 0}, Anchor::Left);

    // At depth 1 the shield lies under the "XP" caption, which `addFact` puts at depth 2.
    container->add(Sprite::create("ui-hud-levles-shield.png"), screenCentre() + Point{-5, -23}, Anchor::Left, 1)
        ->setScale(0.8f);
    addFact("XP", {3, -27}, std::to_string(entry["xp"].toInt()), -24);

    // A shop has one more row, for its stock bonus, so the cost moves from -56 to -83. Other
    // buildings have the cost in the place of that row, which leaves no gap.
    const bool isShop = shopTypeNamed(description["type"].text()).has_value();
    if (isShop)
        addFact("Stocks:", {-7, -56}, fmt::format("+{}%", description["stock_increase"].toInt()), -52);
    const auto cost =
        addFact("Cost:", {-7, isShop ? -83 : -56}, std::to_string(entry["price"].toInt()), isShop ? -82 : -55);
    // Placed from the label's right edge, so the coin follows the price however many digits it
    // has.
    container->add(Sprite::create(SmallCoin), cost->right() + Point{2, 2}, Anchor::Left);
}

// Values start at the same 64 points right of the centre, which lines them up whatever the
// caption's length. Caption and value take separate heights because their text styles differ.
Ref<Label> BuildConfirmationPopup::addFact(std::string_view caption, Point captionOffset, std::string_view value,
                                           float valueY)
{
    container->add(bodyTitleText(caption), screenCentre() + captionOffset, Anchor::Left, 2);
    return container->add(bodyText(value, 18, Ink), screenCentre() + Point{64, valueY}, Anchor::Left);
}

void BuildConfirmationPopup::addBuildButton()
{
    // The button calls `build`, which reads the callback at the tap, so `setTarget` may come after
    // `init`.
    const auto button = textButton("BUILD", weakCall(this, &BuildConfirmationPopup::build));
    button->setClickSound("ShopBuildBuilding.caf");
    menu->add(button, screenCentre() + Point{100, -120});
    ControlsManager::defaultManager().registerControl(button, "cid-buildconfirm-build");
    ControlsManager::defaultManager().registerControl(crossButton, "cid-buildconfirm-close");
}

// The callback runs while the card is still up, and hiding comes last. Without a callback, the
// button merely closes the card.
void BuildConfirmationPopup::build()
{
    HintsLayer::sharedLayer().resetPointer();
    if (target)
        target();
    hide();
}

// Closing without building must also remove the pointer, which belongs to the shared hints layer
// and not to this popup.
void BuildConfirmationPopup::hideclose()
{
    HintsLayer::sharedLayer().resetPointer();
    UIOverlay::hideclose();
}

} // namespace aror
