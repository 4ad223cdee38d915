#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class ListAction;

// Tells who is doing what in a building, how long it will take and what it pays, and offers to finish it for gems.
class ActionDescriptionPopup : public UIOverlay {
public:
    // Null for no action.
    static Ref<ActionDescriptionPopup> create(const Ref<ListAction>& action);
    bool init(const Ref<ListAction>& described);

    void update(float dt) override;
    void promptToSpeedUpAction();
    void completeAction();

private:
    void addFigures();
    void addSpeedUpButton();
    int secondsLeft() const;

    Ref<ListAction> action;
    Ref<Label> timeLabel;
};

} // namespace aror
