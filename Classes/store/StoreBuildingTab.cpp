/*
 * Builds a building's tile from two records: the store entry gives the price, level and region,
 * and the building's own record the name, picture and description. What a tap does depends on two
 * flags: locked, which init sets, and infoShown, which info and back switch. Only an unlocked tile
 * without its description showing leads to the confirmation.
 */
#include "store/StoreBuildingTab.h"

#include "buildings/BuildingFactory.h"
#include "core/GameUtils.h"
#include "core/Shaders.h"
#include "core/User.h"
#include "map/Region.h"
#include "map/RegionManager.h"
#include "panels/buildings/BuildConfirmationPopup.h"
#include "store/StoreBuildingInfoTab.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/ScrollingLabel.h"

namespace aror {

void StoreBuildingTab::init(const Value& entry)
{
    StoreTab::init();
    buildingDict = entry;
    const Value building = BuildingFactory::defaultFactory().getBuildingInfo(entry["name"].text());
    const auto picture = add(Sprite::create(StoreArt::buildingPicture(building)), {75, 102});
    GameUtils::resizeNodeToFitFrame({128, 103}, picture);
    const auto title = ScrollingLabel::create(building["name"].text(), Fonts::BodyTitle, 105, false);
    add(title, {11, 170 - title->height() / 2}, Anchor::BottomLeft);
    if (const auto icon = addRegionIcon())
        fitTitleBefore(*title, *icon);
    // Above the price's pieces, which are at 2 and 3, and below the selection overlay at 10.
    descriptionPanel = add(StoreBuildingInfoTab::create(building), 6);

    // Read once, so a tile made before the player gains a level stays locked until it is made
    // anew.
    locked = User::defaultUser().getLevel() < entry["level"].toInt();
    if (locked)
        drawLocked(*picture);
    else
        addPrice(std::to_string(entry["price"].toInt()), 22, StoreArt::Coin);
}

Ref<Sprite> StoreBuildingTab::addRegionIcon()
{
    // By region type.
    static constexpr std::array Icons{"ui-shops-region-icon-city.png", "ui-shops-region-icon-forest.png",
                                      "ui-shops-region-icon-beach.png"};
    const std::string name = RegionManager::sharedManager().getRegionNameForKey(buildingDict["region_name"].text());
    const auto type = regionTypeNamed(name);
    // The type's value is the index, so the pictures must keep the order of the region types. A
    // name without a type gets no icon.
    return type ? add(Sprite::create(Icons[static_cast<std::size_t>(*type)]), {width() - 25, 168}) : nullptr;
}

// The region icon stands at the end of the title's line, and the title keeps to the room before it. A title that
// stands still is made a little smaller where it is too long for that room; a title that scrolls scrolls there.
void StoreBuildingTab::fitTitleBefore(ScrollingLabel& title, const Node& icon)
{
    constexpr float Gap = 3;
    // With the title starting at 11 and the icon at 115, the room is 115 - 3 - 11 = 101, so a
    // title 105 wide must give way.
    const float room = icon.left().x - Gap - title.left().x;
    if (title.width() <= room)
        return;
    const Ref<Label>& label = title.getLabel();
    // This compares with the title's old width, so it must come before the title is narrowed.
    if (label->width() <= title.width())
        label->shrinkToWidth(room);
    title.setContentSize({room, title.height()});
}

void StoreBuildingTab::drawLocked(Sprite& picture)
{
    addPrice(fmt::format("Level {}", buildingDict["level"].toInt()), 22);
    picture.setShader(Shaders::Greyscale);
    background->setShader(Shaders::Greyscale);
    add(Sprite::create("ui-stock-popup-lock.png"), picture.getPosition());
}

void StoreBuildingTab::activate()
{
    // The base posts the tap for the tutorial, even where the building is locked.
    StoreTab::activate();
    audio().playEffect("ShopBuildingSelect.caf");
    HintsLayer::sharedLayer().resetPointer();
    if (locked) {
        showMessageBox("Building Locked", fmt::format("Unlocks at level {}", buildingDict["level"].toInt()));
    } else if (infoShown) {
        // While the description covers the card, a tap puts it away and buys nothing.
        back();
    } else if (secondTarget) {
        const auto confirmation = BuildConfirmationPopup::create(buildingDict);
        confirmation->setTarget(secondTarget);
        HUD::commonHUD().overlayNeedsDisplay(confirmation);
    }
}

void StoreBuildingTab::info()
{
    infoShown = true;
    descriptionPanel->show();
}

void StoreBuildingTab::back()
{
    infoShown = false;
    descriptionPanel->hide();
}

} // namespace aror
