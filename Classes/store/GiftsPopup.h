#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// The gifts that wait to be claimed.
class GiftsPopup : public UIOverlay {
public:
    static Ref<GiftsPopup> create();
};

} // namespace aror
