/*
 * Slides two copies of a text leftwards through a clipped box, one behind the other. setupScroll
 * puts both at their start and schedules the movement, and scroll steps them until the second copy
 * reaches its stop. A marquee then sets up the next pass, while a ticker calls onEnd. A marquee
 * whose text fits has no second copy and stays still.
 */
#include "ui/ScrollingLabel.h"

namespace aror {

namespace {

constexpr float GapBetweenCopies = 15;
constexpr double MarqueePause = 3;

} // namespace

Ref<ScrollingLabel> ScrollingLabel::create(std::string_view text, std::string_view font, float width, bool isTicker)
{
    return make<ScrollingLabel>(text, font, width, isTicker);
}

void ScrollingLabel::init(std::string_view text, std::string_view font, float boxWidth, bool ticker)
{
    isTicker = ticker;
    restPosition = {isTicker ? boxWidth : 0, 0};
    label = add(Label::bitmap(text, font), restPosition, Anchor::BottomLeft);
    setContentSize({boxWidth, label->height()});
    setClipsToBounds(true);
    if (isTicker || label->width() > boxWidth) {
        label2 = add(Label::bitmap(text, font), Point{}, Anchor::BottomLeft);
        setupScroll();
    }
}

void ScrollingLabel::restartScrolling()
{
    stopScrolling();
    if (label2)
        setupScroll();
}

void ScrollingLabel::stopScrolling()
{
    unschedule(&ScrollingLabel::beingScrolling);
    unschedule(&ScrollingLabel::scroll);
}

void ScrollingLabel::updateText(std::string_view text)
{
    label->setText(text);
    if (label2)
        label2->setText(text);
}

void ScrollingLabel::setupScroll()
{
    label->setPosition(restPosition);
    label2->setPosition(restPosition + Point{label->width() + GapBetweenCopies, 0});
    scheduleOnce(&ScrollingLabel::beingScrolling, isTicker ? 0 : MarqueePause);
    if (const auto callback = onStart)
        callback();
}

void ScrollingLabel::beingScrolling()
{
    schedule(&ScrollingLabel::scroll);
}

void ScrollingLabel::scroll()
{
    label->moveBy({-1, 0});
    label2->moveBy({-1, 0});
    // A marquee stops once the second copy stands where the first began, so the jump back is not
    // seen: a text 100 wide starts its copy at 115 and takes 115 steps. A ticker goes on until the
    // copy's right edge has left the box.
    if (label2->getX() + (isTicker ? label2->width() : 0) > 0)
        return;
    stopScrolling();
    if (!isTicker)
        setupScroll();
    else if (const auto callback = onEnd)
        callback();
}

} // namespace aror
