/*
 * Assembles a row from a tab, a framed picture, texts and buttons. reset has to run before the
 * rest, since it clears the row and makes the menu that addButton fills.
 */
#include "seasonal/TreeCell.h"

#include "core/GameUtils.h"

namespace aror {

void TreeCell::reset()
{
    contentLayer->removeAllChildren();
    tray = contentLayer->add(Sprite::create("ui-missions-tab.png"), {0, 45}, Anchor::Left);
    menu = contentLayer->add(CustomMenu::create(getMenuPriority()), Point{}, 3);
}

void TreeCell::addThumbnail(const std::string& picture, Point place, float frameX)
{
    contentLayer->add(Sprite::create("ui-missions-tab-imagewin.png"), {frameX, 45}, 1);
    // Without a picture the row keeps its empty frame, and thumbnail is not assigned.
    if (picture.empty())
        return;
    // The window picture serves twice: as the stencil that clips the thumbnail, and as the size
    // the thumbnail is fitted to. thumbnail refers to the picture inside the clipping node, not to
    // that node.
    const auto window = Sprite::create("ui-residents-popup-imagewin.png");
    thumbnail = contentLayer->add(ClippingNode::create(window, 0), place, 2)->add(Sprite::create(picture));
    GameUtils::resizeNodeToFitFrame(window->getContentSize(), thumbnail);
}

void TreeCell::addTitle(std::string_view text, Point left, float maxWidth)
{
    title = contentLayer->add(Label::bitmap(text, Fonts::Actions), left, Anchor::Left);
    title->shrinkToWidth(maxWidth);
}

void TreeCell::addDescription(std::string_view text, Point topLeft, float boxWidth)
{
    subtitleLabel = bodyText(text, 14, Color::White, {boxWidth, 57}, Align::Left);
    contentLayer->add(subtitleLabel, topLeft, Anchor::TopLeft);
}

Ref<HUDButton> TreeCell::addButton(std::string_view text, Point place, Callback action)
{
    auto button = HUDButton::create(std::move(action), "ui-sell-button-1.png", "ui-stock-button-p-1.png");
    menu->add(button, place)->setCentredText(text);
    return button;
}

} // namespace aror
