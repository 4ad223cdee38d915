#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

// Introduces the Christmas event.
class ChristmasPopup : public FullScreenPopup {
public:
    static Ref<ChristmasPopup> create();
};

} // namespace aror
