/*
 * Keeps a tile's pieces on one content layer, so that reset can wipe the card and leave the tile
 * and its actions in place. After init, a kind of tile calls reset before each new layout and then
 * adds its pieces at shares of the card's height. The menu goes with the old layout, so buttons
 * must be added again.
 */
#include "store/StoreBgTile.h"

namespace aror {

void StoreBgTile::init(int menuPriority)
{
    // Kept as the node's own priority, so that it moves with its popup's.
    setTouchPriority(menuPriority);
    contentLayer = add(Node::create());
    reset();
}

void StoreBgTile::reset()
{
    contentLayer->removeAllChildren();
    const auto card = Sprite::create(StoreArt::Card);
    setContentSize(card->getContentSize());
    contentLayer->add(card, middle());
    menu = contentLayer->add(CustomMenu::create(getTouchPriority()), Point{});
}

void StoreBgTile::run(Callback callback)
{
    if (callback)
        callback();
}

void StoreBgTile::addTitle(std::string_view text)
{
    contentLayer->add(bodyTitleText(text), onCard(0.38f), 2)->shrinkToWidth(width() - 20);
}

void StoreBgTile::addPrice(std::string_view text, std::string_view icon)
{
    const auto tag = contentLayer->add(Sprite::create("ui-store-image-tab-price-tag.png"), onCard(-0.35f));
    tag->setOpacity(150);
    const auto label = contentLayer->add(subtitleText(text), tag->getPosition() - Point{0, 0.2 * tag->height()});
    if (!icon.empty())
        addIconBefore(*label, icon, tag->getY());
}

void StoreBgTile::addIconBefore(const Node& label, std::string_view icon, float y)
{
    // For a centred label 100 wide, the icon's right edge ends 5 points before the text.
    contentLayer->add(Sprite::create(icon), {label.getX() - 0.55 * label.width(), y}, Anchor::Right);
}

} // namespace aror
