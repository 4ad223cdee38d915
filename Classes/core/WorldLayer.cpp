/*
 * Runs the world on screen: it steps the physics and the game's clock, shows one region at a time
 * and passes touches to it. currentRegion and currentRegionIndex say which region that is;
 * switchRegion() and nextRegion() set the index and leave the rest to switchToRegion(). The layer
 * also blocks input, frames cutscenes with black bars and turns the City to snow. setupWorld() has
 * to run before the bars or the physics are used.
 */
#include "core/WorldLayer.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/ItemManager.h"
#include "characters/CharacterMasterController.h"
#include "characters/ProtagonistController.h"
#include "characters/WorkerFactory.h"
#include "core/GameApp.h"
#include "core/PhysicsWorld.h"
#include "core/RecordIds.h"
#include "core/TouchPriorities.h"
#include "map/Region.h"
#include "map/RegionManager.h"
#include "map/WorldBlockLayer.h"
#include "platform/PlatformBridge.h"
#include "seasonal/ElfFactory.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"
#include "ui/UserPrompt.h"

// The layer while the game is played. WorldLayerStartUp.cpp gets it there.
namespace aror {
namespace {

constexpr float BarHeight = 40;

void refreshStatusButtons()
{
    HUD& hud = HUD::commonHUD();
    hud.refreshStockedBusinesses();
    hud.refreshIdleBusinesses();
    hud.refreshNewWorker();
    hud.refreshMissions();
}

} // namespace

WorldLayer& WorldLayer::sharedWorldLayer()
{
    return singleton<WorldLayer>();
}

Ref<Scene> WorldLayer::scene()
{
    auto scene = Scene::create();
    // The layer is a singleton, so each scene made here holds the same world and not a fresh one.
    scene->add(refTo(&sharedWorldLayer()));
    return scene;
}

void WorldLayer::setupWorld()
{
    const Size barSize{screenWidth(), BarHeight};
    // Both bars wait just outside the screen, one below and one above, until cinematic mode slides
    // them in.
    bottomBar = add(ColorLayer::create(Color::Black, barSize), Point{0, -BarHeight}, 101);
    topBar = add(ColorLayer::create(Color::Black, barSize), Point{0, screenHeight()}, 101);
    // Has to exist before the tick is scheduled, since box2dTick() uses it unchecked.
    physicsWorld = std::make_shared<PhysicsWorld>(*this);
    schedule(&WorldLayer::box2dTick);
}

void WorldLayer::box2dTick(float dt)
{
    physicsWorld->step(dt);
}

// A tick counts as one second, however late it comes.
void WorldLayer::tick()
{
    // Hidden regions are updated too, so their buildings go on working while the player is
    // elsewhere.
    for (Region* region : regions)
        region->getBuildingController()->update(1);
    WorkerFactory::defaultFactory().update(1);
    ItemManager::sharedManager().update(1);
}

float WorldLayer::getWorldOffset() const
{
    // Zero until a first region has been switched to.
    return currentRegion ? currentRegion->getRegionOffset() : 0;
}

float WorldLayer::getWorldWidth() const
{
    return currentRegion ? currentRegion->getRegionWidth() : 0;
}

// The index must lie within the regions: any other hides them all, yet leaves currentRegion as it
// was. currentRegionIndex isn't touched here, so callers set it themselves.
void WorldLayer::switchToRegion(int index)
{
    BuildingMasterController::sharedController().hideTrays();
    CharacterMasterController::sharedController().hideTrays();
    for (int i = 0; i < std::ssize(regions); ++i) {
        regions[i]->setVisible(i == index);
        if (i != index)
            continue;
        // Goes before the assignment below, because it needs the key of the region being left. On
        // the first switch there is none, and the old key is empty.
        RegionManager::sharedManager().regionSwitched(regions[i]->getKey(),
                                                      currentRegion ? currentRegion->getKey() : "");
        currentRegion = regions[i];
        // Waits until currentRegion is set, so that whoever asks this layer about the region gets
        // the new one.
        refreshStatusButtons();
    }
    ProtagonistController::sharedController().regionSwitched();
    // The protagonist's mission has come along.
    HUD::commonHUD().refreshMissions();
}

void WorldLayer::switchRegion(const std::string& key)
{
    const auto region = std::ranges::find(regions, key, &Region::getKey);
    // An unknown key leaves the present region in place.
    if (region == regions.end())
        return;
    // Kept in step so that nextRegion() carries on from the region chosen by key.
    currentRegionIndex = static_cast<int>(region - regions.begin());
    switchToRegion(currentRegionIndex);
}

void WorldLayer::nextRegion()
{
    // Also keeps the remainder below from dividing by zero.
    if (regions.empty())
        return;
    // Wraps round: with three regions, index 2 leads to 3 % 3 = 0.
    currentRegionIndex = (currentRegionIndex + 1) % static_cast<int>(regions.size());
    switchToRegion(currentRegionIndex);
}

void WorldLayer::disableScrolling()
{
    // At -127 the block comes ahead of the world's -4 but behind the HUD and the popups, which are
    // still offered touches first.
    scrollingBlock->blockWithTouchPriority(Priority::ScrollingBlock);
}

void WorldLayer::enableScrolling()
{
    scrollingBlock->unblock();
}

void WorldLayer::disableControls()
{
    // The lowest priority value in the list, so this block is offered touches ahead of the HUD and
    // the popups as well.
    controlsBlock->blockWithTouchPriority(Priority::ControlsBlock);
}

void WorldLayer::enableControls()
{
    controlsBlock->unblock();
}

void WorldLayer::enableCinematicMode()
{
    // Input is blocked first, so the player can't act while the bars are still sliding.
    disableControls();
    HUD::commonHUD().hideHUD(true);
    // Each bar travels its own height in one second: on a screen 320 high, the top one goes from
    // 320 to 280 and the bottom one from -40 to 0.
    topBar->runAction(act::moveTo(1, {0, screenHeight() - BarHeight}));
    bottomBar->runAction(act::moveTo(1, {0, 0}));
}

void WorldLayer::disableCinematicMode()
{
    enableControls();
    HUD::commonHUD().showHUD();
    topBar->runAction(act::moveTo(1, {0, screenHeight()}));
    bottomBar->runAction(act::moveTo(1, {0, -BarHeight}));
}

// User calls this on loading and at each new level from the snow level on, so every step here has
// to bear repeating.
void WorldLayer::updateWorldUI()
{
    // Set first, because the HUD's update and showSnowOnBuildings() both depend on the world type.
    worldType = WorldType::Snow;
    HUD::commonHUD().updateHUDForCurrentWorldType();
    Region* city = RegionManager::sharedManager().getRegion(RecordId::City);
    // Without the City the world type and the HUD have changed all the same; only the snow is left
    // out.
    if (!city) {
        logWarning("regions: there is no region {} for the snow to fall on", RecordId::City);
        return;
    }
    city->updateRegionEnvironment(true);
    city->addSnow();
    showSnowOnBuildings();
}

void WorldLayer::showSnowOnBuildings()
{
    const Region* city = RegionManager::sharedManager().getRegion(RecordId::City);
    // Outside the snow world this does nothing, so it can be called without checking the season.
    if (city && worldType == WorldType::Snow)
        city->getBuildingController()->showBuildingsOverlays();
}

void WorldLayer::startChristmas()
{
    // Brings the snow regardless of the player's level.
    updateWorldUI();
    ElfFactory::defaultFactory().resumeSpawn();
    HUD::commonHUD().getChristmasTray()->setVisible(true);
    christmasStarted = true;
}

void WorldLayer::promptForRating()
{
    GameApp* app = &GameApp::sharedApplication();
    // The buttons hold the application through weakCall, so an open prompt doesn't keep it alive.
    HUD::commonHUD().overlayNeedsDisplay(
        UserPrompt::create("Let everyone know how much you love Vavedazaz Aror by rating it on the Play Store.",
                           {alertButton("Later", weakCall(app, &GameApp::rateLater)),
                            alertButton("Rate", weakCall(app, &GameApp::rateNow))}));
}

bool WorldLayer::onTouchBegan(const Touch& touch)
{
    if (currentRegion)
        currentRegion->onTouchBegan(touch);
    // The touch is claimed even when there is no region yet; the handlers that follow check for
    // one themselves.
    return true;
}

void WorldLayer::onTouchMoved(const Touch& touch)
{
    if (currentRegion)
        currentRegion->onTouchMoved(touch);
}

void WorldLayer::onTouchEnded(const Touch& touch)
{
    if (currentRegion)
        currentRegion->onTouchEnded(touch);
}

void WorldLayer::onTouchCancelled(const Touch& touch)
{
    if (currentRegion)
        currentRegion->onTouchCancelled(touch);
}

void WorldLayer::onBackKey()
{
    logDebug("Back Button Pressed");
    // The key asks before quitting and doesn't close the game by itself.
    quitAlertDialog();
}

} // namespace aror
