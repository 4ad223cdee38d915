/*
 * Keeps the missions of a named character and passes their changes on to its view and the HUD. A
 * mission goes from triggerMission() through acceptMission() and completedMission() to
 * removeMission(). The current one is owned here; the other two are held weakly and may expire.
 */
#include "characters/OwnerModel.h"

#include "characters/OwnerView.h"
#include "missions/CharacterMission.h"
#include "ui/HUD.h"

namespace aror {

void OwnerModel::init(const Value& record, const std::string& id)
{
    setModelKey(id);
    characterName = record["name"].text();
    thumbnailName = record["thumbnail"].text();
    blurb = record["blurb"].text();
    opengraphID = record["open_graph_id"].text();
}

Ref<OwnerView> OwnerModel::getOwnerView() const
{
    return as<OwnerView>(getView());
}

bool OwnerModel::characterIdle() const
{
    return !getAction() && triggeredMission.expired() && missionToHandIn.expired();
}

void OwnerModel::triggerMission(const Ref<CharacterMission>& mission)
{
    triggeredMission = mission;
    if (const auto view = getOwnerView())
        view->showMissionButton();
}

void OwnerModel::acceptMission(const Ref<CharacterMission>& mission)
{
    currentMission = mission;
    mission->activate();
    // A mission offered by another character leaves this one's own offer standing.
    if (getTriggeredMission() == mission)
        clearTriggeredMission();
    HUD::commonHUD().refreshMissions();
}

void OwnerModel::completedMission(const Ref<CharacterMission>& mission)
{
    // The mission also stays current until removeMission().
    missionToHandIn = mission;
    if (const auto view = getOwnerView())
        view->showMissionCompleteButton();
    HUD::commonHUD().refreshMissions();
}

void OwnerModel::removeMission(const Ref<CharacterMission>& mission)
{
    // Compared first, since a caller may pass getCurrentMission(), a reference that the reset
    // below turns null.
    if (getCompletedMission() == mission)
        missionToHandIn.reset();
    currentMission = nullptr;
    HUD::commonHUD().refreshMissions();
}

void OwnerModel::setCostume(const std::string& id, const std::string& costumeSkin)
{
    ownerKey = id;
    skin = costumeSkin;
    if (const auto view = getOwnerView())
        view->setAnimNode(skin);
}

} // namespace aror
