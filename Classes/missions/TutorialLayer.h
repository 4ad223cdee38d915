#pragma once

#include "Prelude.h"

namespace aror {

class DialogueBox;
class Objective;

// The overlay of one tutorial step: a bobbing pointer, a box in which a character speaks, and a filter that turns taps
// into the events that complete steps. It also celebrates completed objectives.
class TutorialLayer : public Layer {
public:
    static Ref<TutorialLayer> create() { return make<TutorialLayer>(); }
    void init();

    void resetWithData(const Value& step);
    void showObjectiveReward(const Ref<Objective>& objective);

    // Each is null in a step that has none.
    const Ref<Sprite>& getPointer() const { return pointer; }
    const Ref<DialogueBox>& getTextBox() const { return textBox; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void addPointer(const Value& step);
    void addTextBox(const Value& step);
    void resetDelay() { delay = 0; }
    void forwardTap(const Touch& touch) const;
    void objectiveCompleted(Objective& objective);

    Ref<Sprite> pointer;
    Ref<DialogueBox> textBox;
    std::string stepEvent;
    bool swallowTouches = false;
    // While it is above 0 the step has not appeared yet, and no touch gets through.
    float delay = 0;
    bool firstObjectiveReward = true;
};

} // namespace aror
