#pragma once

#include "Prelude.h"

namespace aror {

// Builds items from the "items" document.
class ItemFactory {
public:
    static ItemFactory& defaultFactory();

    // Hands the new item to the item manager. An id without a record is logged, and makes nothing.
    void createStockableItemForKey(const std::string& key);
    Ref<Sprite> getNodeForItem(const std::string& key) const;
};

} // namespace aror
