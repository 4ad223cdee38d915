/*
 * Wipes a description in and out by moving the edge of a clip rectangle; the card itself stays
 * put. show and hide each stop the other's update first, and both updates work on the same offset,
 * so a wipe turned back halfway goes on from there.
 */
#include "store/StoreBuildingInfoTab.h"

#include "ui/Style.h"

namespace aror {

namespace {

constexpr float WipeTime = 0.5f;

} // namespace

void StoreBuildingInfoTab::init(const Value& building)
{
    const auto tray = Sprite::create("ui-shops-image-tray.png");
    setContentSize(tray->getContentSize());
    add(tray, middle());
    add(bodyText(building["description"].text(), 17, TextColor::Body, {128, 133}, Align::Left), middle());
    setVisible(false);
    revealOffset = width();
}

void StoreBuildingInfoTab::show()
{
    setVisible(true);
    unschedule(&StoreBuildingInfoTab::hideUpdate);
    schedule(&StoreBuildingInfoTab::showUpdate);
}

void StoreBuildingInfoTab::hide()
{
    unschedule(&StoreBuildingInfoTab::showUpdate);
    schedule(&StoreBuildingInfoTab::hideUpdate);
}

void StoreBuildingInfoTab::showUpdate(float dt)
{
    // With a width of 150 and a dt of 0.1, the edge moves 150 * 0.1 / 0.5 = 30 points.
    revealOffset = std::max(revealOffset - width() * dt / WipeTime, 0.f);
    if (revealOffset <= 0)
        unschedule(&StoreBuildingInfoTab::showUpdate);
}

void StoreBuildingInfoTab::hideUpdate(float dt)
{
    revealOffset = std::min(revealOffset + width() * dt / WipeTime, width());
    if (revealOffset < width())
        return;
    // Hidden only now, so that the wipe out is seen.
    unschedule(&StoreBuildingInfoTab::hideUpdate);
    setVisible(false);
}

std::optional<Rect> StoreBuildingInfoTab::getClipRect() const
{
    return getWorldTransform().apply(Rect{{revealOffset, 0}, getContentSize()});
}

} // namespace aror
