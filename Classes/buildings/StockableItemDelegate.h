#pragma once

#include "Prelude.h"

namespace aror {

// Hears of one item's progress.
class StockableItemDelegate {
public:
    virtual void itemStartedStocking(const std::string& /*itemKey*/) {}
    virtual void itemStoppedStocking(const std::string& /*itemKey*/) {}
    virtual void itemStartedSelling(const std::string& /*itemKey*/) {}

protected:
    ~StockableItemDelegate() = default;
};

} // namespace aror
