/*
 * Supplies the events, the instant completion's name and the item state that mark a sale, from its
 * start to its normal or instant finish.
 */
#include "missions/SellItemMission.h"

#include "buildings/StockableItem.h"
#include "core/Events.h"

namespace aror {

ItemMission::Phase SellItemMission::getPhase() const
{
    return {.began = Event::SellingItem,
            .finished = Event::SellItem,
            .finishedInstantly = Event::SellItemInstant,
            .instantCompletion = "instantsell-item",
            .underWay = ItemState::Selling};
}

} // namespace aror
