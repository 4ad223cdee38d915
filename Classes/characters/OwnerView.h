#pragma once

#include "characters/CharacterView.h"

namespace aror {

class BuildingCharacterIcon;
class BuildingView;
class OwnerModel;

// A named character in the street. A tap makes it offer or hand in a mission, tell its story or list its jobs; it
// acts those jobs out by walking into a building, talking to someone, or performing on the spot.
class OwnerView : public CharacterView {
public:
    static Ref<OwnerView> create(const Value& record, const std::string& id) { return make<OwnerView>(record, id); }
    void init(const Value& record, const std::string& id);

    // Null while the owner is in no region.
    Ref<OwnerModel> getOwnerModel() const;
    Rect getRect() const override;
    bool selected() override;
    void deselected() override;
    // Wanders, unless a job or a conversation holds the owner.
    void reachedDestination() override;

    // Looks and voice

    void standWithAnimation(const std::string& name) override;
    void walkWithAnimation(const std::string& name) override { setWalkingAnimation(name); }
    void setMood(std::string_view mood);
    // Changes into another skin.
    void setAnimNode(const std::string& skin);
    const std::vector<std::string>& getSounds() const { return sounds; }
    void loadVoiceOvers();
    void unloadVoiceOvers();

    // Missions and the story

    void showMissionButton();
    void showMissionCompleteButton();
    void startMission() override;
    void startMission(bool showHints);
    void missionDialogueEnded();
    void endMission() override;

    void activateStoryDialogue(const std::string& key);
    void doStoryDialogue() override;
    void storyDialogueDidFinish();

    // Timed actions

    void beginAction(const Ref<ListAction>& action) override;
    void startAction(const Ref<ListAction>& action) override;
    void loadAction(const Ref<ListAction>& action) override;
    void listActionStarted(const Ref<ListAction>& action) override;
    void listActionEnded(const Ref<ListAction>& action) override;
    void offerReward(const Ref<ListAction>& action);
    void collectListActionReward() override;
    // The finished job whose reward waits under the thumbs-up.
    const Ref<ListAction>& getUncollectedAction() const { return uncollectedAction; }

    void showActionSpeedup(const Ref<ListAction>& action);
    void hideActionSpeedup();
    void promptToSpeedUpAction();
    void thoughtBubbleTapped() override { promptToSpeedUpAction(); }

    // Talking

    // Opens a conversation or, with nobody given, answers one.
    void talk(const Ref<OwnerView>& other);
    void talkAnimate(double delay);
    void startEmoteFx(const std::vector<std::string>& emotes);
    void endEmoteFx();
    // Whether someone else's job is to talk to this owner.
    bool isTalkPartner() const { return talksHeld > 0; }

protected:
    void keepButtonsReadable() override;

private:
    void layOutButtons();
    void addSpeedupIcon();
    void useEverydayAnimations();
    void respondToTap(OwnerModel& model);
    void greetPlayer(const OwnerModel& model);
    Ref<ListAction> getJob() const;
    bool wantsMissionPointer() const;

    bool takeAction(const Ref<ListAction>& action);
    void headForAction(const Ref<ListAction>& action);
    void walkToAction(const Ref<ListAction>& action, Point point);
    Point placeBeside(const OwnerView& other) const;
    void enterBuilding(const Ref<ListAction>& action);
    void startTalking(const Ref<ListAction>& action);
    void stopTalking();
    void holdForTalk();
    void releaseFromTalk();
    void leaveTarget(const Ref<ListAction>& action);
    void payUncollectedAction();

    Ref<BuildingCharacterIcon> actionSpeedupIcon;
    std::string storyDialogueKey;
    std::vector<std::string> sounds;
    // What the running job is aimed at. A job whose target is not in this region has neither, and runs in place.
    Weak<BuildingView> targetBuilding;
    Weak<OwnerView> talkPartner;
    // The talk that a tap on the thought bubble offers to speed up.
    Ref<ListAction> bubbleAction;
    Ref<ListAction> uncollectedAction;
    int talksHeld = 0;
};

} // namespace aror
