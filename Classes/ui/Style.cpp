/*
 * Makes labels in the shared fonts, grey sprites and the scaling effects for headings and popups.
 * The effects differ in use: popIn starts its animation on the node at once, while overshoot only
 * returns an action for the caller to run.
 */
#include "ui/Style.h"

#include "core/Shaders.h"

namespace aror {

Ref<Label> titleText(std::string_view text, float wrapWidth, Align align)
{
    return Label::bitmap(text, Fonts::Title, wrapWidth, align);
}

Ref<Label> bodyTitleText(std::string_view text, float wrapWidth, Align align)
{
    return Label::bitmap(text, Fonts::BodyTitle, wrapWidth, align);
}

Ref<Label> subtitleText(std::string_view text, float wrapWidth, Align align)
{
    return Label::bitmap(text, Fonts::Subtitle, wrapWidth, align);
}

Ref<Label> popupText(std::string_view text, float wrapWidth, Align align)
{
    return Label::bitmap(text, Fonts::PopupText, wrapWidth, align);
}

Ref<Label> bodyText(std::string_view text, float size, Color color, Size box, Align align, VerticalAlign verticalAlign)
{
    auto label = Label::trueType(text, Fonts::Body, size, box, align, verticalAlign);
    label->setColor(color);
    return label;
}

Ref<Sprite> greySprite(std::string_view picture)
{
    auto sprite = Sprite::create(picture);
    sprite->setShader(Shaders::Greyscale);
    return sprite;
}

void popIn(Node& heading)
{
    // The turns add up to zero (-10 + 20 - 10), so the heading ends upright after each round.
    const auto wobble = act::sequence({act::rotateBy(0.05, -10), act::rotateBy(0.05, 20), act::rotateBy(0.05, -10)});
    // Must be zero before the action starts, or the heading would flash at full size.
    heading.setScale(0);
    heading.runAction(act::sequence({act::scaleTo(0.3, 1), act::repeat(wobble, 2)}));
}

Action overshoot(float peak, float rest)
{
    return act::sequence({act::scaleTo(0.3, peak), act::scaleTo(0.1, rest)});
}

} // namespace aror
