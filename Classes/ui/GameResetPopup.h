#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// Apologises for a saved game that had to be discarded, and shows the gems given for it. It stands on the loading
// screen, outside the popup stack; both of its buttons lead to the on-close callback.
class GameResetPopup : public UIOverlay {
public:
    static Ref<GameResetPopup> create(int touchIndex);
    void init(int touchIndex);

    void okay();

private:
    void addApology();
    void addGems();
};

} // namespace aror
