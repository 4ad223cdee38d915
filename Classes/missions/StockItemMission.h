#pragma once

#include "missions/ItemMission.h"

namespace aror {

// Met by stocking an item.
class StockItemMission : public ItemMission {
protected:
    Phase getPhase() const override;
};

} // namespace aror
