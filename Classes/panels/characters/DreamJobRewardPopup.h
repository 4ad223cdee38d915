#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// Celebrates a worker who was hired into the job of their dreams.
class DreamJobRewardPopup : public UIOverlay {
public:
    static Ref<DreamJobRewardPopup> create(const std::string& workerKey, const std::string& businessKey);
};

} // namespace aror
