#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// The businesses that could hire a jobless worker.
class HireMePopup : public UIOverlay {
public:
    static Ref<HireMePopup> create(const std::string& workerKey);
};

} // namespace aror
