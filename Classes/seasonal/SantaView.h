#pragma once

#include "characters/OwnerView.h"

namespace aror {

class Reward;

// While his reward is active, Santa crosses the screen again and again, and throws one gift each time.
class SantaView : public OwnerView {
public:
    static Ref<SantaView> create(const Value& record, const std::string& id) { return make<SantaView>(record, id); }
    void init(const Value& record, const std::string& id);

    bool selected() override;
    void deselected() override {}
    // Santa does not wander.
    void reachedDestination() override {}

    // Steps to just beyond the left edge of the screen.
    void moveToEntrance();
    void startRewardSequence();
    void resetRewardSequence();
    void restartRewardSequence();
    void throwReward();

    void playVoiceOver();
    void resetSoundFlag() { canPlayVoice = true; }

private:
    float streetXAt(float screenX) const;
    void fade(Action action);
    Ref<Reward> drawGift() const;

    // The "christmasParams" of the game's configuration.
    Value params;
    bool canPlayVoice = true;
};

} // namespace aror
