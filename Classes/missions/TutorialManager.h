#pragma once

#include "Prelude.h"

namespace aror {

class TutorialLayer;

// Runs the steps of the "tutorial" document. Each shows an overlay, may allow only some of the named controls, and ends
// when one of those is pressed or when the event that it names happens on the map.
class TutorialManager : public Object {
public:
    static TutorialManager& defaultManager();
    void init();

    // Reads the steps, which run in the order of their names as texts.
    void load();
    // Steps count from 1.
    void jumpToStep(int number);
    void nextStep();
    bool tutorialActive() const { return stepNumber >= 1 && stepNumber <= std::ssize(steps); }

    // Answers whether the step forbids the control, and enables or disables a button accordingly.
    bool disableTest(const Ref<Node>& control) const;

    // 0 while no tutorial runs.
    int getStepNumber() const { return stepNumber; }
    const Value& getStepInfo() const { return stepInfo; }
    const Ref<TutorialLayer>& getTutorialLayer() const { return tutorialLayer; }
    const std::vector<std::string>& getEnabledControls() const { return enabledControls; }

private:
    void enterStep();
    void restrictControls();
    void finish();
    bool allows(const Node& control) const;
    void controlActivated(Node& control);
    void recivedEvent(const Notification& posted);

    std::vector<Value> steps;
    int stepNumber = 0;
    Value stepInfo;
    Ref<TutorialLayer> tutorialLayer;
    std::vector<std::string> enabledControls;
};

} // namespace aror
