/*
 * Draws a box of three sprites around its own origin. Only the middle stretches in height, and
 * readjust then moves the caps to its ends.
 */
#include "ui/TextBox.h"

namespace aror {

Ref<TextBox> TextBox::create()
{
    return make<TextBox>();
}

void TextBox::init()
{
    middlePiece = add(Sprite::create("ui-hud-tut-box-center.png"));
    topCap = add(Sprite::create("ui-hud-tut-box-top.png"), Point{}, Point{0.5, 0.3});
    bottomCap = add(Sprite::create("ui-hud-tut-box-bottom.png"), Point{}, Point{0.5, 0.7});
    readjust();
    setContentSize(middlePiece->getContentSize());
}

void TextBox::setScaleX(float scale)
{
    for (const auto& piece : {middlePiece, topCap, bottomCap})
        piece->setScaleX(scale);
}

void TextBox::setScaleY(float scale)
{
    // The caps keep their height, so their edges are not distorted.
    middlePiece->setScaleY(scale);
    readjust();
}

void TextBox::setColor(Color color)
{
    for (const auto& piece : {middlePiece, topCap, bottomCap})
        piece->setColor(color);
}

void TextBox::readjust()
{
    // A middle 100 high at scale 2 puts the caps at 100 and -100.
    const float halfHeight = middlePiece->getScaleY() * middlePiece->height() / 2;
    topCap->setPosition({0, halfHeight});
    bottomCap->setPosition({0, -halfHeight});
}

} // namespace aror
