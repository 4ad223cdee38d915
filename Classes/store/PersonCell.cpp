/*
 * Builds the shared look of rows about players, and a captioned button. Since reset throws away
 * and remakes the title and the menu, a subclass has to call it before it sets a title.
 */
#include "store/PersonCell.h"

namespace aror {

Rect PersonCell::listFrame()
{
    return {screenCentre() - Point{230, 160}, {470, 252}};
}

void PersonCell::reset()
{
    contentLayer->removeAllChildren();
    tray = contentLayer->add(Sprite::create("ui-large-popup-itemtray.png"), {230, 42});
    title = contentLayer->add(subtitleText(GameTitle), {84, RowSize.height - 24}, Anchor::Left);
    menu = contentLayer->add(CustomMenu::create(getMenuPriority()), Point{});
    // The frame at z 1 and the shine at z 3 leave z 2 free for something between them.
    contentLayer->add(Sprite::create("ui-residents-popup-imagewin.png"), PhotoPlace, 1);
    contentLayer->add(Sprite::create("ui-residents-popup-imagewin-shine.png"), PhotoPlace, 3);
}

void PersonCell::setTitle(std::string_view text)
{
    title->setText(text);
    title->shrinkToWidth(360);
}

Ref<MenuItemSprite> captionButton(std::string_view caption, Callback action)
{
    // Makes a fresh sprite on each call, because the plain and the pressed look need one each and
    // only the latter gets the overlay.
    const auto face = [caption] {
        auto sprite = Sprite::create(Picture::GreenButton);
        sprite->add(subtitleText(caption), sprite->middle() - Point{4, 3});
        return sprite;
    };
    const auto pressed = face();
    pressed->add(Sprite::create(Picture::ButtonOverlay), pressed->middle());
    return MenuItemSprite::create(face(), pressed, std::move(action));
}

} // namespace aror
