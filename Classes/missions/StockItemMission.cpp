/*
 * Supplies the events, the instant completion's name and the item state that mark stocking, from
 * its start to its normal or instant finish.
 */
#include "missions/StockItemMission.h"

#include "buildings/StockableItem.h"
#include "core/Events.h"

namespace aror {

ItemMission::Phase StockItemMission::getPhase() const
{
    return {.began = Event::StockingItem,
            .finished = Event::StockItem,
            .finishedInstantly = Event::StockItemInstant,
            .instantCompletion = "instantstock-item",
            .underWay = ItemState::Stocking};
}

} // namespace aror
