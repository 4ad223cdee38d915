#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

// All workers, or those that one business could hire.
class WorkersMasterList : public FullScreenPopup {
public:
    static Ref<WorkersMasterList> create(const std::string& businessKey = {});
};

} // namespace aror
