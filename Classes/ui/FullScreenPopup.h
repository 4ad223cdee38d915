#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// A popup without a frame that covers the whole screen, with its title and close button in the top corners.
class FullScreenPopup : public UIOverlay {
public:
    void init();
    void show() override;
};

} // namespace aror
