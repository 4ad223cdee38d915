#pragma once

#include "Prelude.h"

namespace aror {

class ListAction;

// Hears when a timed action starts and when it ends.
class ListActionDelegate {
public:
    virtual ~ListActionDelegate() = default;

    virtual void listActionStarted(const Ref<ListAction>& action) = 0;
    virtual void listActionEnded(const Ref<ListAction>& action) = 0;
};

} // namespace aror
