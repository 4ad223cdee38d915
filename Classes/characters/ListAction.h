#pragma once

#include "characters/ListActionDelegate.h"

namespace aror {

// An action of an unknown type has no target, and is simply waited out.
enum class ListActionType { Unknown = -1, GoToBuilding = 0, TalkToCharacter = 1, Individual = 2 };

// A job that an owner does for a while and is paid for. It is locked until a mission has introduced it. Once started
// it counts down every frame; a story-based one ends with its dialogue instead.
class ListAction : public Object {
public:
    static Ref<ListAction> create(const std::string& id, const Value& entry) { return make<ListAction>(id, entry); }
    void init(const std::string& id, const Value& entry);

    void unlock() { locked = false; }
    // Readies the action for another run, as it is handed to its owner.
    void rewind();
    virtual void start();
    // Counts on from the time that is left, without announcing a start.
    void resume();
    void update(float dt) override;
    virtual void finish();

    // Whether paying would end it: it is counting down, and waits for no dialogue.
    bool canCompleteInstantly() const { return running && !dialoguePlaying; }
    // Pays a gem for each started hour to end the action on its next frame, or opens the store when gems are short.
    // Answers whether it paid.
    bool completeInstantly();
    // Pays the reward straight into the purse.
    void collectReward();

    // Answers whether there is a dialogue to play.
    bool startDialogue();
    void dialogueFinished();

    const std::string& getKey() const { return key; }
    const std::string& getName() const { return name; }
    const std::string& getDescription() const { return description; }
    ListActionType getType() const { return type; }
    // "Go To Building", "Talk To Character" or "Individual".
    std::string getTypeName() const;
    // Who performs it, and the building or character it is aimed at.
    const std::string& getCharacterKey() const { return characterKey; }
    const std::string& getTargetKey() const { return targetKey; }
    int getRewardInCoins() const { return rewardInCoins; }
    int getRewardInXP() const { return rewardInXP; }
    int getLevel() const { return level; }
    double getDuration() const { return duration; }
    const std::string& getDialogue() const { return dialogue; }
    const std::string& getOpenGraphID() const { return openGraphID; }
    const std::string& getWalkingAnimation() const { return walkingAnimation; }
    const std::string& getStandingAnimation() const { return standingAnimation; }
    const std::vector<std::string>& getTriggerEmoticons() const { return triggerEmoticons; }
    const std::vector<std::string>& getTargetEmoticons() const { return targetEmoticons; }
    bool getIsStoryBased() const { return storyBased; }

    bool getLocked() const { return locked; }
    bool getFinished() const { return finished; }
    bool getTriggered() const { return triggered; }
    void setTriggered(bool is) { triggered = is; }
    double getTimeTillCompletion() const { return timeTillCompletion; }
    void setTimeTillCompletion(double seconds) { timeTillCompletion = seconds; }
    Ref<ListActionDelegate> getDelegate() const { return delegate.lock(); }
    void setDelegate(const Ref<ListActionDelegate>& performer) { delegate = performer; }

private:
    void readType(const Value& entry);
    void logTypeEvent(std::string_view what) const;
    void logSpeedup(std::string_view outcome) const;

    std::string key;
    std::string name;
    std::string description;
    ListActionType type = ListActionType::Unknown;
    std::string characterKey;
    std::string targetKey;
    int rewardInCoins = 0;
    int rewardInXP = 0;
    int level = 0;
    double duration = 0;
    std::string dialogue;
    std::string openGraphID;
    std::string walkingAnimation;
    std::string standingAnimation;
    std::vector<std::string> triggerEmoticons;
    std::vector<std::string> targetEmoticons;
    bool storyBased = false;

    Weak<ListActionDelegate> delegate;
    double timeTillCompletion = 0;
    bool locked = true;
    bool running = false;
    bool dialoguePlaying = false;
    bool finished = false;
    bool triggered = false;
};

} // namespace aror
