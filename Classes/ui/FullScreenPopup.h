#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// A popup without a frame that covers the whole screen, with its title and close button in the top corners.
class FullScreenPopup : public UIOverlay {
public:
    void init();
    void show() override;

protected:
    // The character whom the panel is about stands large in the lower right corner.
    static constexpr float HostScale = 3;
    static Point hostPosition() { return {screenWidth() - 150, 5}; }

    // The place of a list that hangs under the message, cut short where the screen ends.
    Rect frameUnderMessage(Size size) const;
};

} // namespace aror
