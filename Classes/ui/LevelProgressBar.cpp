/*
 * Shows progress by sliding a bar picture sideways, without resizing it.
 */
#include "ui/LevelProgressBar.h"

namespace aror {

namespace {

constexpr float EmptyX = -27;
constexpr float FullX = 35;

} // namespace

Ref<LevelProgressBar> LevelProgressBar::create()
{
    return make<LevelProgressBar>();
}

void LevelProgressBar::init()
{
    const auto chamber = add(Sprite::create("ui2-hud-xp-bar-chamber.png"), {34.75, 8.75});
    bar = add(Sprite::create("ui2-hud-xp-bar.png"), {EmptyX, 8.75});
    setAnchor(Anchor::Centre);
    setContentSize(chamber->getContentSize());
    // Cuts off the part of the bar that lies outside the chamber at low progress.
    setClipsToBounds(true);
}

void LevelProgressBar::setProgress(float fraction)
{
    progress = std::clamp(fraction, 0.f, 1.f);
    // Half progress puts the bar at 4, midway between -27 and 35.
    bar->setX(std::lerp(EmptyX, FullX, progress));
}

} // namespace aror
