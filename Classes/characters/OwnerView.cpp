/*
 * Gives a named character its figure and buttons, and decides what a tap on it does.
 * respondToTap() picks the most pressing answer: a mission on offer, one to hand in, a story, a
 * running job, or else a greeting. An offered mission runs from startMission() through its
 * dialogue to missionDialogueEnded(), where its subject accepts it. A story runs from
 * activateStoryDialogue() through doStoryDialogue() to storyDialogueDidFinish(). greetPlayer()
 * stops the owner, and deselected() sends it on again.
 */
#include "characters/OwnerView.h"

#include "buildings/BuildingCharacterIcon.h"
#include "characters/CharacterFactory.h"
#include "characters/CharacterMasterController.h"
#include "characters/ListActionManager.h"
#include "characters/OwnerModel.h"
#include "characters/StreetDialogue.h"
#include "core/Analytics.h"
#include "core/Events.h"
#include "core/JsonHelper.h"
#include "core/User.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "missions/CharacterMission.h"
#include "missions/TutorialManager.h"
#include "panels/characters/CharacterMissionPopup.h"
#include "panels/characters/OwnerPopup.h"
#include "panels/characters/SingleMissionPopup.h"
#include "platform/CDXAudioManager.h"
#include "platform/QVAnalytics.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/IconTray.h"
#include "ui/SpotLight.h"

#include <utility>

// The owner's looks, taps, missions and story. Its jobs and conversations are in OwnerViewActions.cpp.

namespace aror {

void OwnerView::init(const Value& record, const std::string& id)
{
    CharacterView::init(id);
    // The figure comes first: the content size and the buttons' places are measured from it. A
    // figure without a skeleton keeps its own size, not the 80 by 100 of getRect().
    setFigure(CharacterFactory::getAnimNodeForRecord(record));
    setContentSize(getAnimNode()->getSkeleton() ? getRect().size : getAnimNode()->getContentSize());
    sounds = JsonHelper::parseTextList(record["sounds"].text());
    layOutButtons();
    addSpeedupIcon();
    useEverydayAnimations();
}

void OwnerView::layOutButtons()
{
    const Point head = getRect().at(Anchor::Top);
    thoughtBubble->setPosition(thoughtBubblePosition());
    thumbsUpButton->setPosition(head + Point{0, 35});
    missionButton->setPosition(head + Point{0, 35});
    listActionButton->setPosition(head + Point{0, 28});
    missionCompleteButton->setPosition(head + Point{0, 28});
}

void OwnerView::useEverydayAnimations()
{
    setWalkingAnimation("walk-a2");
    setStandingAnimation("breathing-2");
}

void OwnerView::keepButtonsReadable()
{
    CharacterView::keepButtonsReadable();
    keepReadable(*listActionButton);
    keepReadable(*actionSpeedupIcon);
}

Ref<OwnerModel> OwnerView::getOwnerModel() const
{
    return as<OwnerModel>(getModel());
}

Ref<ListAction> OwnerView::getJob() const
{
    const auto model = getOwnerModel();
    return model ? model->getAction() : nullptr;
}

Rect OwnerView::getRect() const
{
    if (const auto& skeleton = getAnimNode()->getSkeleton())
        return {skeleton->getBonePosition("character-root") + Point{8, -3}, {45, 60}};
    return {{}, {80, 100}};
}

void OwnerView::reachedDestination()
{
    // A job lets the owner wander on if it is an individual one that names no standing animation.
    // Without a job, being somebody's talk partner is what holds the owner.
    const auto job = getJob();
    const bool free =
        job ? job->getType() == ListActionType::Individual && job->getStandingAnimation().empty() : !isTalkPartner();
    if (free)
        CharacterView::reachedDestination();
}

// Taps

bool OwnerView::selected()
{
    const auto model = getOwnerModel();
    // A partner held in a conversation does not react to taps: holdForTalk() switches its
    // interaction off.
    if (!model || !model->getCanInteract())
        return false;

    respondToTap(*model);
    // Read after the tap is answered, so the log names the job as the tap left it.
    const auto job = getJob();
    logEvent("Owner Selected", Value::dictionary({{"name", model->getCharacterName()},
                                                  {"action", job ? job->getDescription() : "None"}}));
    return CharacterView::selected();
}

void OwnerView::respondToTap(OwnerModel& model)
{
    // The order is the priority. An owner with both a mission on offer and a running job starts
    // the mission; the job gets its turn when nothing above it applies.
    if (model.getTriggeredMission()) {
        startMission();
    } else if (model.getCompletedMission()) {
        endMission();
    } else if (!storyDialogueKey.empty() && listActionButton->isVisible()) {
        // This hides the button but keeps the key, so a tap during the story does not start it
        // again.
        doStoryDialogue();
    } else if (const auto job = getJob()) {
        // A visit is sped up from the icon over its building.
        if (targetBuilding.expired() && !job->getFinished())
            showActionSpeedup(job);
    } else {
        greetPlayer(model);
    }
}

void OwnerView::greetPlayer(const OwnerModel& model)
{
    postValue(Event::WorldEventReceived, WorldEvent::OwnerTap);
    Analytics::getInstance().trackEvent(fmt::format("selected {}", viewKey));
    iconTray->setY(getY() + height());
    if (model.getCurrentMission() || !ListActionManager::sharedManager().unlockedActionsForCharacter(viewKey).empty())
        HUD::commonHUD().overlayNeedsDisplay(OwnerPopup::create(viewKey));

    // The tutorial plays the first sound, so it is the same each time, and leaves the camera where
    // it is.
    const bool inTutorial = TutorialManager::defaultManager().tutorialActive();
    if (!sounds.empty()) {
        const std::string& voice = inTutorial ? sounds.front() : randomOf(sounds);
        CDXAudioManager::sharedManager().playEffect(voice);
        logDebug("PLAYING SOUND: {}", voice);
    }
    if (!inTutorial)
        WorldLayer::sharedWorldLayer().getCurrentRegion()->panToGameObject(refTo(this));
    stopMoving();
}

void OwnerView::deselected()
{
    const auto model = getOwnerModel();
    // An owner that has a job by now is left to it; listActionEnded() sees to what comes after.
    if (!model || model->getAction() || !model->getCanInteract())
        return;
    iconTray->deflate();
    reachedDestination();
    CharacterView::deselected();
}

// Looks and voice

void OwnerView::standWithAnimation(const std::string& name)
{
    // Asking for the animation it already stands with does nothing, not even stop the owner.
    if (name == getStandingAnimation())
        return;
    setStandingAnimation(name);
    stopMoving();
    // Two animations go without the shadow; leaveTarget() brings it back at the end of the job.
    if (shadow)
        shadow->setVisible(name != "vector-aiming" && name != "dusty-transport");
}

void OwnerView::setMood(std::string_view mood)
{
    CharacterFactory::setMoodForAnimNode(mood, getAnimNode());
}

void OwnerView::setAnimNode(const std::string& skin)
{
    // The new figure carries on where the old one left off.
    const auto old = getAnimNode();
    setFigure(CharacterFactory::getAnimNodeForSkin(skin));
    getAnimNode()->setDelegate(old->getDelegate());
    if (!old->getDefaultAnim().empty())
        getAnimNode()->playAnimation(old->getDefaultAnim());

    setContentSize(getRect().size);
    HUD::commonHUD().closeAllOverlays();
}

void OwnerView::loadVoiceOvers()
{
    for (const std::string& sound : sounds)
        audio().preloadEffect(sound);
}

void OwnerView::unloadVoiceOvers()
{
    for (const std::string& sound : sounds)
        audio().unloadEffect(sound);
}

// Missions

bool OwnerView::wantsMissionPointer() const
{
    const auto model = getOwnerModel();
    const auto mission = model ? model->getTriggeredMission() : nullptr;
    return User::defaultUser().getLevel() <= 1 || (mission && mission->getShowArrow());
}

void OwnerView::showMissionButton()
{
    // An offer made during a conversation shows no button yet; releaseFromTalk() calls this again
    // once the owner is free.
    if (const auto model = getOwnerModel(); !model || !model->getCanInteract())
        return;
    missionButton->setVisible(true);
    if (wantsMissionPointer())
        HintsLayer::sharedLayer().showNodePointer(missionButton, {20, 90}, 90);
}

void OwnerView::showMissionCompleteButton()
{
    missionCompleteButton->setVisible(true);
    stopMoving();
}

void OwnerView::startMission()
{
    // First, because a mission without a dialogue opens its panel at once, and that may bring a hint of its own.
    if (wantsMissionPointer()) {
        HintsLayer::sharedLayer().resetPointer();
        SpotLight::sharedLight().resetSpot();
    }
    startMission(false);
}

void OwnerView::startMission(bool showHints)
{
    missionButton->setVisible(false);
    const auto model = getOwnerModel();
    const auto mission = model ? model->getTriggeredMission() : nullptr;
    if (!mission)
        return;

    mission->setShouldShowHints(showHints);
    // Without a dialogue nothing would call back, so the end is reached directly.
    if (mission->getStartDialogue().size() == 0) {
        missionDialogueEnded();
        return;
    }
    const auto dialog = CharacterDialogOverlay::create(mission->getStartDialogue());
    dialog->setPlaySound(false);
    dialog->setOnEnd(weakCall(this, &OwnerView::missionDialogueEnded));
    HUD::commonHUD().showDialog(dialog);
}

void OwnerView::missionDialogueEnded()
{
    // Asked for again, as the offer is held weakly and may be gone by the time the dialogue ends.
    const auto model = getOwnerModel();
    const auto mission = model ? model->getTriggeredMission() : nullptr;
    if (!mission)
        return;
    const auto subject = CharacterMasterController::sharedController().getOwnerForKey(mission->getSubjectKey());
    if (!subject) {
        logWarning("The mission {} stays on offer: its subject is nowhere to be found", mission->getKey());
        // The button was hidden when the mission started, so it has to be shown again.
        showMissionButton();
        return;
    }

    mission->startDialogueFinished();
    subject->acceptMission(mission);
    // When one character offers a mission that another must do, acceptMission() touches the
    // other's offer alone, so the offering one is cleared here. Otherwise its next tap would start
    // the same mission again.
    if (subject != model)
        model->clearTriggeredMission();
    missionButton->setVisible(false);
    HUD::commonHUD().overlayNeedsDisplay(SingleMissionPopup::create(subject->getModelKey()));
}

void OwnerView::endMission()
{
    missionCompleteButton->setVisible(false);
    // The mission stays in the model as completed; removeMission() is what takes it out.
    HUD::commonHUD().overlayNeedsDisplay(CharacterMissionPopup::create(viewKey));
}

// The story

void OwnerView::activateStoryDialogue(const std::string& key)
{
    storyDialogueKey = key;
    // respondToTap() wants both the key and a visible button.
    listActionButton->setVisible(true);
}

void OwnerView::doStoryDialogue()
{
    WorldLayer::sharedWorldLayer().getCurrentRegion()->panToGameObject(refTo(this));
    stopMoving();
    playDialogue(storyDialogueKey, weakCall(this, &OwnerView::storyDialogueDidFinish));
    listActionButton->setVisible(false);
}

void OwnerView::storyDialogueDidFinish()
{
    resumeMoving();
    WorldLayer::sharedWorldLayer().getCurrentRegion()->stopFollowingGameObject(refTo(this));
    // The key is cleared before the event goes out, so a listener may activate the next story
    // without losing its key.
    postValue(Event::StoryDialogueDidFinish, std::exchange(storyDialogueKey, {}));
}

} // namespace aror
