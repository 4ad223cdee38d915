/*
 * Builds a menu button from two complete images, resting and pressed, each with its own copy of
 * the text, so a change of text has to reach both. Picture and text form one row: setText and
 * setSprite both end in updateButtonContentsPositionX, which lays that row out again. On a tap,
 * activate runs the second target and then the ordinary callback of the base class.
 */
#include "ui/ConfirmationButton.h"

#include "ui/Style.h"

namespace aror {

Ref<ConfirmationButton> ConfirmationButton::create(std::string_view normal, std::string_view overlay)
{
    return make<ConfirmationButton>(normal, overlay);
}

void ConfirmationButton::init(std::string_view normal, std::string_view overlay)
{
    const auto resting = Sprite::create(normal);
    const auto pressed = Sprite::create(normal);
    const Point textPlace = resting->middle() + Point{0, -3};
    label = resting->add(subtitleText("Okay"), textPlace);
    label1 = pressed->add(subtitleText("Okay"), textPlace);
    pressed->add(Sprite::create(overlay), pressed->middle());
    setNormalImage(resting);
    setSelectedImage(pressed);
}

void ConfirmationButton::setText(std::string_view text)
{
    label->setText(text);
    label1->setText(text);
    updateButtonContentsPositionX();
}

void ConfirmationButton::setSprite(std::string_view picture)
{
    if (buttonSprite)
        buttonSprite->removeFromParent();
    // The picture hangs on the button itself, not on either image, so one sprite serves both
    // states.
    buttonSprite = add(Sprite::create(picture), middle(), 1);
    // Fits the picture to 70% of the button's height; a picture without height is left alone, as
    // the division would fail.
    if (buttonSprite->height() > 0)
        buttonSprite->setScale(0.7f * height() / buttonSprite->height());
    updateButtonContentsPositionX();
}

void ConfirmationButton::updateButtonContentsPositionX()
{
    const float spriteWidth = buttonSprite ? buttonSprite->getBoundingBox().size.width : 0;
    for (const auto& text : {label, label1}) {
        // Back to full size first, or a text once shrunk for a long wording would stay small for a
        // short one.
        text->setScale(1);
        text->shrinkToWidth(width() - spriteWidth - 8);
        // With a width of 200 and a picture of 40, the text is centred at 120. If it is 100 wide,
        // it starts at 70, the picture's centre goes to 50, and the row spans 30 to 170, centred
        // on 100.
        text->setX((width() + spriteWidth) / 2);
    }
    if (buttonSprite)
        buttonSprite->setX(label->left().x - spriteWidth / 2);
}

void ConfirmationButton::activate()
{
    // The action may drop the last reference to this button, which is still needed for the base
    // call below.
    const auto keepAlive = refTo(this);
    // Works on a copy, so the action may set another second target while it runs.
    if (const auto action = secondTarget; action && isEnabled())
        action();
    MenuItemSprite::activate();
}

} // namespace aror
