/*
 * Builds the common parts of a list row and keeps their touch priorities in step with the popup
 * that shows it. init() must set the priority before reset() runs, because reset() gives it to the
 * new menu. setOverlay() shifts the tree that is already built.
 */
#include "ui/UIOverlayCell.h"

#include "ui/UIOverlay.h"

namespace aror {

void UIOverlayCell::init(int menuPriority)
{
    setTouchPriority(menuPriority);
    contentLayer = add(Layer::create());
    reset();
}

void UIOverlayCell::reset()
{
    contentLayer->removeAllChildren();
    thumbnail = nullptr;
    tray = contentLayer->add(Sprite::create("ui-residents-popup-itemtray.png"), {150, 28});
    tray->stretchTo({300, 57});
    title = contentLayer->add(subtitleText(GameTitle), {75, 31}, Anchor::BottomLeft);
    subtitleLabel = bodyText(GameTitle, 12, TextColor::Body, {}, Align::Left);
    contentLayer->add(subtitleLabel, {65, 13}, Anchor::BottomLeft);
    menu = contentLayer->add(CustomMenu::create(getMenuPriority()), {240, 28});
}

void UIOverlayCell::setOverlay(const Ref<UIOverlay>& popup)
{
    overlay = popup;
    if (popup)
        shiftTouchPriorities(*this, popup->getMenuPriority());
}

std::optional<Rect> UIOverlayCell::getClipRect() const
{
    if (clipToTray && tray)
        return tray->getWorldBox();
    return TableViewCell::getClipRect();
}

void shiftTouchPriorities(Node& root, int priority)
{
    // The difference of two ints can overflow an int, so it is taken as a double. Moving a root
    // from -10 to -21 takes a child at -12 to -23.
    const double shift = static_cast<double>(priority) - root.getTouchPriority();
    if (shift != 0)
        root.forEachInTree([shift](Node& node) { node.setTouchPriority(clampToInt(node.getTouchPriority() + shift)); });
}

} // namespace aror
