/*
 * Looks up item records by id in the manager's document and turns them into items or thumbnail
 * sprites. A lookup that fails is logged in one place, entryOf, and both methods carry on without
 * a record.
 */
#include "buildings/ItemFactory.h"

#include "buildings/ItemManager.h"

namespace aror {

namespace {

const Value& entryOf(const std::string& key)
{
    const Value& entry = ItemManager::sharedManager().getAllItemsInfo()[key];
    if (!entry)
        logWarning("ItemFactory: there is no item \"{}\"", key);
    return entry;
}

} // namespace

ItemFactory& ItemFactory::defaultFactory()
{
    return singleton<ItemFactory>();
}

void ItemFactory::createStockableItemForKey(const std::string& key)
{
    if (const Value& entry = entryOf(key))
        ItemManager::sharedManager().itemCreated(StockableItem::create(entry, key));
}

Ref<Sprite> ItemFactory::getNodeForItem(const std::string& key) const
{
    // A missing record and a record without a thumbnail end the same way, in a sprite made from an
    // empty frame.
    const Value& thumbnail = entryOf(key)["thumbnail"];
    return thumbnail ? Sprite::create(thumbnail.text()) : Sprite::create(SpriteFrame{});
}

} // namespace aror
