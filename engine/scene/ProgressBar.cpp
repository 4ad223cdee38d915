/*
 * Draws the part of its picture that the percentage leaves visible, cut rather than squeezed.
 */
#include "engine/scene/ProgressBar.h"

namespace engine {

Ref<ProgressBar> ProgressBar::create(std::string_view picture)
{
    auto bar = std::make_shared<ProgressBar>();
    bar->setPicture(picture);
    return bar;
}

void ProgressBar::setPercentage(float value)
{
    // Written so that a NaN fails the comparison and becomes 0.
    percentage = value > 0 ? std::min(value, 100.f) : 0;
}

void ProgressBar::draw(DrawList& list, const DrawState& state)
{
    const float hidden = 1 - percentage / 100;
    const Size whole = getFrame().size;
    const Size shown{whole.width * (1 - changeRate.x * hidden), whole.height * (1 - changeRate.y * hidden)};
    // At 25 percent with a change rate of 1, a width of 80 shows 20: from 0 with the midpoint at
    // 0, from 30 with it at 0.5.
    const Rect part{whole.at(midpoint) - shown.at(midpoint), shown};
    list.addFramePart(getFrame(), part, part, state.transform, state.tint);
}

} // namespace engine
