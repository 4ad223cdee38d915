/*
 * Creates the HUD's panels and hands them to overlayNeedsDisplay, except for the map, which goes
 * straight onto the world layer. showShop and getFreeGems close the open popups first, while the
 * others leave them open beneath. Workers, election results and friends appear only when there is
 * something to show.
 */
#include "ui/HUD.h"

#include "characters/CharacterMasterController.h"
#include "core/RecordIds.h"
#include "core/WorldLayer.h"
#include "map/WorldMapLayer.h"
#include "missions/CharacterMissionManager.h"
#include "missions/ElectionsMission.h"
#include "panels/characters/ElectionsPopup.h"
#include "panels/characters/ObjectivesPopup.h"
#include "panels/characters/WorkersMasterList.h"
#include "platform/FBManager.h"
#include "seasonal/ChristmasPopup.h"
#include "store/FacebookFriendsPopup.h"
#include "store/GiftsPopup.h"
#include "store/NewStorePopup.h"
#include "ui/SettingsPopup.h"

namespace aror {

// The panels that the HUD opens.

void HUD::showStore()
{
    overlayNeedsDisplay(NewStorePopup::create());
}

void HUD::showShop()
{
    closeAllOverlays();
    const auto store = NewStorePopup::create();
    // The store is put into this mode before it is displayed; showStore leaves the step out and
    // shows it as created.
    store->showForIAP();
    overlayNeedsDisplay(store);
}

void HUD::getFreeGems()
{
    closeAllOverlays();
    const auto store = NewStorePopup::create();
    store->showForSharing();
    overlayNeedsDisplay(store);
}

void HUD::showSettings()
{
    overlayNeedsDisplay(SettingsPopup::create());
}

void HUD::showMap()
{
    // The map is not pushed as a popup, so closeAllOverlays does not reach it through the popup
    // stack.
    WorldLayer::sharedWorldLayer().add(WorldMapLayer::create(), 1000);
}

void HUD::showWorkers()
{
    if (!CharacterMasterController::sharedController().getAllWorkers().empty())
        overlayNeedsDisplay(WorkersMasterList::create());
}

void HUD::showObjectives()
{
    overlayNeedsDisplay(ObjectivesPopup::create());
}

void HUD::showElectionResults()
{
    const auto goal = CharacterMissionManager::sharedManager().activeMissionGoalForKey(RecordId::ElectionsGoal);
    // A goal of any other type under this key opens nothing.
    if (const auto elections = as<ElectionsMission>(goal))
        overlayNeedsDisplay(ElectionsPopup::create(elections));
}

void HUD::christmasCallback()
{
    overlayNeedsDisplay(ChristmasPopup::create());
}

void HUD::showFriends()
{
    if (FBManager::sharedManager().getGameFriends().size() > 0)
        overlayNeedsDisplay(FacebookFriendsPopup::create());
}

void HUD::showGifts()
{
    overlayNeedsDisplay(GiftsPopup::create());
}

} // namespace aror
