#pragma once

#include "panels/characters/MissionTabCell.h"

namespace aror {

class ListAction;

// One of an owner's jobs: what it is, what it pays, how long it takes, and the button that starts it.
class OwnerJobCell : public MissionTabCell {
public:
    void setupView(const Ref<ListAction>& action);
    void startJob();

private:
    Ref<ListAction> job;
};

} // namespace aror
