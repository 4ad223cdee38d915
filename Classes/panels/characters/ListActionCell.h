#pragma once

#include "ui/UIOverlayCell.h"

namespace aror {

class ListAction;

// A timed action with its picture, rewards and Start button. One above the player's level is grey and locked.
class ListActionCell : public UIOverlayCell {
public:
    void reset() override;
    void setupView(const Ref<ListAction>& shown, int index);
    // Runs once the action has begun.
    void setTarget(Callback callback) { target = std::move(callback); }

    void startAction();

private:
    void addRewards();
    void lock(MenuItem& startButton);

    Ref<ListAction> action;
    Callback target;
};

} // namespace aror
