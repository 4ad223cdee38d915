/*
 * Shows one reward and keeps the row in step with it. setupView() stores the reward and the
 * action, draws the row and starts the updates. Each update() compares the reward's state with the
 * one last drawn, and either rebuilds the whole row or only rewrites the countdown.
 */
#include "seasonal/ChristmasRewardCell.h"

#include "core/GameUtils.h"
#include "seasonal/ChristmasTreeReward.h"

namespace aror {

namespace {

constexpr Point ButtonPlace{300, 22};

} // namespace

void ChristmasRewardCell::reset()
{
    TreeCell::reset();
    tray->stretchTo({348, 90});
    clipToTray = true;
    // rebuild() gets a new label only for an active reward with a duration. Without this line,
    // update() would go on writing to the label of the previous drawing.
    countdownLabel = nullptr;
}

void ChristmasRewardCell::setupView(const Ref<ChristmasTreeReward>& shown, Callback buy)
{
    reward = shown;
    buyAction = std::move(buy);
    rebuild();
    scheduleUpdate();
}

void ChristmasRewardCell::rebuild()
{
    reset();
    addThumbnail(reward->getThumbnailImage(), {50, 44}, 180);
    addTitle(reward->getTitle(), {92, 64}, 170);
    addDescription(reward->getDescription(), {92, 58}, 170);
    // Remembered so that update() can tell when the row is out of date.
    drawnActive = reward->getActivated();
    if (drawnActive)
        addActiveState();
    else
        addOffer();
}

void ChristmasRewardCell::addOffer()
{
    contentLayer->add(Sprite::create(ElixirIcon), {278, 47})->setScale(0.85f);
    contentLayer->add(bodyTitleText(std::to_string(reward->getPrice())), {308, 43});
    // The action is copied, not moved, because the row may be rebuilt as an offer again later.
    addButton("Buy", ButtonPlace, buyAction);
}

void ChristmasRewardCell::addActiveState()
{
    contentLayer->add(Sprite::create("ui-reward-tick-mark.png"), {296, 43})->setScale(0.6f);
    const auto label = contentLayer->add(bodyText("Active", 14, Color::White), ButtonPlace);
    // A reward without a duration just stays "Active": it gets no clock, and update() leaves its
    // text alone.
    if (reward->getDuration() <= 0)
        return;
    countdownLabel = label;
    label->setText(getTimeLeftText());
    const auto clock = Sprite::create("ui-stock-popup-icon-clock.png");
    // The offset depends on the label's width, so the time must be set first. A label 40 wide puts
    // the clock 30 to the left, at 270.
    contentLayer->add(clock, ButtonPlace - Point{0.75 * label->width(), 0})->setScale(0.8f);
}

std::string ChristmasRewardCell::getTimeLeftText() const
{
    // With a duration of 60 and 45 gone, 15 are left. Once the time is over the result would be
    // negative, so it is held at 0.
    return GameUtils::FormattedTime(std::max(clampToInt(reward->getDuration() - reward->getActiveDuration()), 0));
}

void ChristmasRewardCell::update(float)
{
    if (reward->getActivated() != drawnActive)
        rebuild();
    else if (countdownLabel)
        countdownLabel->setText(getTimeLeftText());
}

} // namespace aror
