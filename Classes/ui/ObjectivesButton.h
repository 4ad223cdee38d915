#pragma once

#include "ui/HUDButton.h"

namespace aror {

// Opens the objectives, and counts the completed ones on a pulsing dial.
class ObjectivesButton : public HUDButton {
public:
    void init();

    void refresh();
    void twiddle();
    void untwiddle();

private:
    Ref<Sprite> countDial;
    Ref<Label> countLabel;
};

} // namespace aror
