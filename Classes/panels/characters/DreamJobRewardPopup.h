#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// Celebrates a worker who was hired into the job of their dreams, and pays a gem for it however it closes.
class DreamJobRewardPopup : public UIOverlay {
public:
    // Null for an unknown worker or business.
    static Ref<DreamJobRewardPopup> create(const std::string& workerKey, const std::string& businessKey);
    bool init(const std::string& workerKey, const std::string& businessKey);

    void hideclose() override;
    void payOutstandingReward() override;

private:
    void addRewardRow();

    bool paid = false;
};

} // namespace aror
