#pragma once

#include "missions/MissionGoal.h"

namespace aror {

// Met by time alone. While it runs, the HUD's ticker scrolls the news of one stage after another.
class ElectionsMission : public MissionGoal {
public:
    void init(const Value& definition, const Ref<CharacterMission>& mission) override;
    void load(const Value& saved) override;
    void update(float dt) override;
    void updateForInterval(std::int64_t seconds) override;
    void start() override;
    void end() override;
    Ref<Node> getThumbnail() const override;

    // Pays gems to end the elections on the next frame, or opens the store when they are short.
    void instantComplete();

    // All in seconds.
    float getElectionTime() const { return electionTime; }
    float getElapsedTime() const { return static_cast<float>(elapsedTime); }
    int getRemainingTime() const;
    // The delays of the stages up to and including that one.
    float totalTimeBeforeStage(int stage) const;

    // The stages, each with its "time", "text", "hardyVotes" and "greenVotes".
    const Value& getTickerArray() const { return tickerArray; }
    // The next stage to be scheduled; -1 until the goal starts.
    int getCurrentTickerCount() const { return currentTickerCount; }

private:
    void scheduleNextTicker();
    void tickerStartedScrolling();
    void tickerCompletedScrolling();
    void catchUpWithStages();

    float electionTime = 100;
    double elapsedTime = 0;
    Value tickerArray;
    int currentTickerCount = -1;
    // Whether any stage has been scheduled since the game was launched.
    bool tickerScheduled = false;
    bool skipNextDelay = false;
    bool tickerScrolling = false;
};

} // namespace aror
