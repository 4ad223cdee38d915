#pragma once

#include "missions/MissionGoal.h"

namespace aror {

enum class MissionState {
    Pooled = 0,
    // The initiator shows the mission button.
    Triggered = 1,
    // The subject has accepted it, and its goals listen.
    Active = 2,
    GoalsCollected = 3,
    Finished = 4,
};

// A small task with a story to it. One owner (the initiator) offers it with a dialogue and one (the subject) carries
// it. When the rewards of all its goals have been collected, a popup and a closing dialogue end it.
class CharacterMission : public Object {
public:
    // From an entry of the "missionsequence" document, with its "goals" attached.
    static Ref<CharacterMission> create(const Value& configuration) { return make<CharacterMission>(configuration); }
    void init(const Value& configuration);
    void load(const Value& saved);
    void updateForInterval(std::int64_t seconds);

    // Whether both characters are free, and in one region.
    bool canTrigger() const;
    void trigger();
    void startDialogueFinished();
    void activate();
    void goalCompleted(const MissionGoal& goal);
    void goalCollected(const MissionGoal& goal);
    void finish();
    void showMissionFinishedPopup();
    void showEndDialogue();
    void endDialogueFinished();

    const std::vector<Ref<MissionGoal>>& getGoals() const { return goals; }
    // Null when there is none.
    Ref<MissionGoal> getFirstUnstartedGoal() const;
    MissionState getState() const { return state; }

    const Value& getInfo() const { return info; }
    const std::string& getKey() const { return info["uuid"].text(); }
    const std::string& getPrereqMissionKey() const { return info["prerequsite"].text(); }
    const std::string& getTitle() const { return info["name"].text(); }
    const std::string& getBlurb() const { return info["blurb"].text(); }
    const std::string& getInitiatorKey() const { return info["initiator"].text(); }
    const std::string& getSubjectKey() const { return info["subject"].text(); }
    // A core mission stays in the pool when the player moves on a level.
    bool getIsCore() const { return info["core"].toBool(); }
    // Whether the hand, and the spotlight, show the player the way.
    bool getShowArrow() const { return info["showArrow"].toBool(); }
    bool getShowSpot() const { return info["showSpot"].toBool(); }

    // Arrays of lines; null when there are none.
    const Value& getStartDialogue() const { return startDialogue; }
    const Value& getEndDialogue() const { return endDialogue; }
    bool getShouldShowHints() const { return shouldShowHints; }
    void setShouldShowHints(bool shows) { shouldShowHints = shows; }

private:
    bool endsWith(const MissionGoal& goal) const;
    void unlockActions() const;

    Value info;
    std::vector<Ref<MissionGoal>> goals;
    Value startDialogue;
    Value endDialogue;
    bool shouldShowHints = false;
    MissionState state = MissionState::Pooled;
};

} // namespace aror
