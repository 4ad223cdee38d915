#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// Tells the player what the shops earned while the game was away.
class IdleEarningPopup : public UIOverlay {
public:
    static Ref<IdleEarningPopup> create(int coins);
    void init(int coins);

private:
    void addEarnings(int coins);
    void addButtons();
};

} // namespace aror
