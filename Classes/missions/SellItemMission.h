#pragma once

#include "missions/ItemMission.h"

namespace aror {

// Met by selling an item.
class SellItemMission : public ItemMission {
protected:
    Phase getPhase() const override;
};

} // namespace aror
