/*
 * Shows the general popups: alerts, prompts, settings, rewards and level-ups. Some entries return
 * a popup for the gallery to display, while others put something on screen through a shared layer
 * and return null. The scripts here only wait, which lets the game run on for some seconds before
 * the picture is taken.
 */
#include "Gallery.h"
#include "core/TouchDBHelper.h"
#include "core/WorldLayer.h"
#include "missions/CharacterMission.h"
#include "missions/CharacterMissionManager.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/ConfirmationPopup.h"
#include "ui/GameResetPopup.h"
#include "ui/HUD.h"
#include "ui/IdleEarningPopup.h"
#include "ui/LevelUpLayer.h"
#include "ui/LevelUpPopup.h"
#include "ui/NewsPaperClipping.h"
#include "ui/Prompts.h"
#include "ui/RewardPopup.h"
#include "ui/SettingsPopup.h"

namespace aror {
namespace {

using Popup = Ref<UIOverlay>;

// Levels are looked up by text, so callers pass "6" and not a number.
Value levelInfo(std::string_view level)
{
    return TouchDBHelper::sharedHelper().getDictionaryForKey("levels")["data"][level];
}

Ref<CharacterMission> someMission()
{
    // The place counts from 0, so this is the fourteenth mission, and there must be at least that
    // many. The reward and the dialogue both use it, each with a CharacterMission of its own.
    return CharacterMission::create(CharacterMissionManager::sharedManager().getAllMissions().values().at(13));
}

Popup askForRating()
{
    WorldLayer::sharedWorldLayer().promptForRating();
    return nullptr;
}

Popup startDialogue()
{
    HUD::commonHUD().showDialog(CharacterDialogOverlay::create(someMission()->getStartDialogue()));
    return nullptr;
}

Popup showNewspaper()
{
    HUD::commonHUD().add(NewsPaperClipping::create(), NewsPaperClipping::ZOrder);
    return nullptr;
}

const Hall hall(
    "ui", "full-city.json",
    {
        {"alert", [] { return showAlert("No residents to hire, build more residences and rent a room to someone."); }},
        {"gem-prompt", [] { return showGemPrompt("Finish Instantly", "Stock instantly for 12 gems?", 12, {}); }},
        {"user-prompt", askForRating},
        {"idle-earnings", [] { return IdleEarningPopup::create(12345); }, "wait 2s"},
        {"settings", SettingsPopup::create},
        {"game-reset", [] { return GameResetPopup::create(HUD::commonHUD().getTouchPriorityForOverlay()); }},
        {"mission-reward", [] { return RewardPopup::create(someMission()); }, "wait 6s"},
        {"level-up", [] { return LevelUpLayer::create(levelInfo("6")); }, "wait 8s"},
        {"older-level-up", [] { return LevelUpPopup::create(levelInfo("6")); }},
        {"dialogue", startDialogue, "wait 3s"},
        {"newspaper", showNewspaper, "wait 2s"},
    });

} // namespace
} // namespace aror
