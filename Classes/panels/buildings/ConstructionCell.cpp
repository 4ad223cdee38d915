/*
 * Fills one row of a list of buildings to construct, and carries out the build when the button is
 * pressed. The sequence entry supplies level and price, while the catalogue record supplies name,
 * type and picture. The press tests again for a standing building and for enough coins before it
 * creates anything, and runs the callback last.
 */
#include "panels/buildings/ConstructionCell.h"

#include "buildings/BuildingFactory.h"
#include "core/GameUtils.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "panels/PanelParts.h"
#include "ui/CustomMenu.h"
#include "ui/HUDButton.h"
#include "ui/Prompts.h"

namespace aror {

void ConstructionCell::setBuildingInfo(const Value& description)
{
    if (!description)
        return;
    buildingInfo = description;
    reset();
    thumbnail = contentLayer->add(cataloguePicture(description), {32, 23.5});
    GameUtils::resizeNodeToFitFrame({50, 50}, thumbnail);
    title->setText(description["name"].text());
    title->shrinkToWidth(110);

    const int level = levelInfo["level"].toInt();
    // Reaching the level is enough: for a building of level 5, a player at 4 sees it locked and
    // one at 5 can build.
    const bool locked = User::defaultUser().getLevel() < level;
    subtitleLabel->setText(locked ? "Locked" : description["type"].text());
    addTerm("Level", level, 38);
    addTerm("Price", levelInfo["price"].toInt(), 20);

    button = captionedButton("Build", weakCall(this, &ConstructionCell::constructBuilding),
                             "ui-hud-bottom-slider-main-button.png", "ui-hud-bottom-slider-main-button-overlay.png");
    menu->add(button, {30, 0})->setEnabled(!locked);
}

// These stand beside the button, where they cover nothing.
void ConstructionCell::addTerm(std::string_view caption, int value, float y)
{
    contentLayer->add(bodyText(fmt::format("{}: {}", caption, value), 12), {241, y}, Anchor::Right);
}

void ConstructionCell::constructBuilding()
{
    const std::string id = buildingInfo["uuid"].text();
    // The list is older than the building.
    if (findBuilding(id))
        return;
    if (!Wallet::sharedWallet().canSpendCoins(levelInfo["price"].toInt())) {
        showOutOfCoinsAlert();
        return;
    }
    // Building may refresh the list, and give this row to another entry.
    const Callback done = onConstruct;
    const Region* region = WorldLayer::sharedWorldLayer().getCurrentRegion();
    // The factory gets a Value of its own, since a refresh during the build may assign another
    // record to buildingInfo.
    BuildingFactory::defaultFactory().createBuilding(region->getBuildingController(), Value(buildingInfo), id);
    audio().playEffect("Build.ogg");
    if (done)
        done();
}

} // namespace aror
