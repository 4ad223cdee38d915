#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

// The store window.
class NewStorePopup : public FullScreenPopup {
public:
    static Ref<NewStorePopup> create();

    void showForIAP();
    void showForSharing();
};

} // namespace aror
