#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class WorkerModel;

// Introduces an employed worker.
class WorkerInfoPopup : public UIOverlay {
public:
    static Ref<WorkerInfoPopup> create(const Ref<WorkerModel>& worker);
};

} // namespace aror
