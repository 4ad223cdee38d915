/*
 * Shows an owner's current mission with one row for each goal. init looks the mission up and
 * stores its goals before it calls addGoals, whose table reads them by row. A goal row's target
 * closes all overlays, not just this popup.
 */
#include "panels/characters/SingleMissionPopup.h"

#include "characters/CharacterMasterController.h"
#include "characters/OwnerModel.h"
#include "core/User.h"
#include "missions/CharacterMission.h"
#include "panels/characters/MissionCell.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"

namespace aror {

Ref<SingleMissionPopup> SingleMissionPopup::create(const std::string& ownerKey)
{
    return make<SingleMissionPopup>(ownerKey);
}

bool SingleMissionPopup::init(const std::string& ownerKey)
{
    const auto owner = CharacterMasterController::sharedController().getOwnerForKey(ownerKey);
    const auto mission = owner ? owner->getCurrentMission() : nullptr;
    // An unknown owner and one without a mission end the same way, before anything is built.
    if (!mission) {
        logWarning("{} has no mission to show", ownerKey);
        return false;
    }
    FullScreenPopup::init();
    setSoundFx("MissionDescription.caf");
    goals = mission->getGoals();
    setTitleMessage(mission->getTitle());
    messageLabel->setText(mission->getBlurb());
    addFigure(ownerKey, "breathing", hostPosition(), HostScale);
    addGoals();
    // Hidden at level 1, shown from level 2.
    crossButton->setVisible(User::defaultUser().getLevel() > 1);
    return true;
}

void SingleMissionPopup::addGoals()
{
    // The goals need the room, so the blurb gets one line.
    messageLabel->setBox({messageLabel->width(), 21});
    const int count = static_cast<int>(goals.size());
    const Size size{MissionCell::RowSize.width, MissionCell::RowSize.height * static_cast<float>(count)};
    // The frame is asked for after the blurb was cut to one line, since it goes beneath the
    // message.
    table = addList<MissionCell>(
        frameUnderMessage(size), MissionCell::RowSize, [count] { return count; },
        [this](MissionCell& cell, int row) {
            cell.setupView(goals[row]);
            cell.setTarget([] { HUD::commonHUD().closeAllOverlays(); });
        });
}

// The hint pointer belongs to a shared layer, so it has to be cleared separately from the popup.
void SingleMissionPopup::hideclose()
{
    FullScreenPopup::hideclose();
    HintsLayer::sharedLayer().resetPointer();
}

} // namespace aror
