/*
 * Shows one objective and keeps its control current by rebuilding the whole row. setObjective adds
 * the texts before the control, because addTexts leaves in headlineEnd the spot where addCountdown
 * puts its clock. Pressing Start and the end of a countdown both lead back to setObjective through
 * refill, which chooses the control again from the objective's state.
 */
#include "panels/characters/ObjectivesCell.h"

#include "core/GameUtils.h"
#include "missions/Objective.h"
#include "missions/ObjectivesManager.h"
#include "panels/PanelParts.h"
#include "panels/characters/RewardStrip.h"

namespace aror {

void ObjectivesCell::reset()
{
    // The timers belong to the objective that the row showed before.
    unscheduleAll();
    contentLayer->removeAllChildren();
    tray = contentLayer->add(Sprite::create("ui-residents-popup-itemtray.png"), RowSize.centre());
    tray->stretchTo({RowSize.width, 86});
    setContentSize(tray->getContentSize());
    title = contentLayer->add(bodyTitleText(GameTitle), {85, 69}, Anchor::Left);
    menu = contentLayer->add(CustomMenu::create(getMenuPriority()), Point{});
}

void ObjectivesCell::setObjective(const Ref<Objective>& shown)
{
    reset();
    objective = shown;
    if (objective->getStoryBased())
        tray->setColor({255, 225, 225});
    thumbnail = objective->getThumbnail();
    addPictureWindow(*contentLayer, {43, RowSize.height / 2}, thumbnail);
    addTexts();
    addRewards();
    addControl();
}

void ObjectivesCell::addTexts()
{
    title->setText(objective->getTitle());
    // The title starts at 85 and so ends at 265 at the latest, which leaves room for the count and
    // the clock. Its right edge is read only after the shrinking.
    title->shrinkToWidth(180);
    headlineEnd = title->right();
    // A count is shown only if there is more than one thing to do, such as (3 / 5).
    if (objective->getValueToAchieve() > 1) {
        const auto count =
            bodyText(fmt::format("({} / {})", objective->getProgress(), objective->getValueToAchieve()), 15);
        // Only x is taken over, so that the count's small upward shift is not passed on to the
        // clock.
        headlineEnd.x = contentLayer->add(count, headlineEnd + Point{5, 2}, Anchor::Left)->right().x;
    }
    const auto description = bodyText(objective->getDescription(), 17, TextColor::Body, {235, 37}, Align::Left);
    contentLayer->add(description, {85, 41}, Anchor::Left);
}

void ObjectivesCell::addRewards()
{
    const auto rewards = contentLayer->add(RewardStrip::create(), {470, 19}, Anchor::BottomRight);
    rewards->appendGain(objective->getRewardInCoins(), Sprite::create(Picture::Coin));
    rewards->appendGain(objective->getRewardInGems(), Sprite::create(Picture::Gem));
    rewards->appendGain(objective->getRewardInXP(), RewardStrip::xpShield());
    rewards->setScale(0.7f);
}

void ObjectivesCell::addControl()
{
    // Completion is tested first, so a timed objective that is done gets no clock. An unfinished
    // one without a time limit has no control at all.
    if (!objective->getIsCompleted()) {
        if (objective->isTimeBased())
            addCountdown();
    } else if (objective->getStoryBased()) {
        // The completed row stays in view for two seconds. If it is filled anew before that, reset
        // cancels the timer, which would otherwise collect whatever objective the row then shows.
        scheduleOnce(&ObjectivesCell::collect, 2);
    } else {
        addButton("Collect", weakCall(this, &ObjectivesCell::collect));
    }
}

void ObjectivesCell::addCountdown()
{
    const auto clock = contentLayer->add(Sprite::create("ui-stock-popup-icon-clock.png"), headlineEnd + Point{20, 2});
    timeLabel = popupText(GameUtils::FormattedTimeLong(clampToInt(objective->getTotalTime())));
    contentLayer->add(timeLabel, clock->getPosition() + Point{10, -1}, Anchor::Left);
    // Until tracking begins, the label shows the full time and nothing counts down.
    if (!objective->getIsTracking())
        return addButton("Start", weakCall(this, &ObjectivesCell::track));
    schedule(&ObjectivesCell::updateTime, 0.1);
    clock->runAction(act::repeat(act::sequence({act::scaleTo(0.2, 1.1f), act::scaleTo(0.2, 1)}), 2));
}

void ObjectivesCell::addButton(std::string_view text, Callback action)
{
    menu->add(textButton(text, std::move(action), Picture::GreenButton, Fonts::BodyTitle), {470, 48}, Anchor::Right);
}

void ObjectivesCell::updateTime()
{
    // With a total of 60 and 45 gone, 15 is shown. The countdown also ends with time left once the
    // objective is no longer tracked.
    const double left = objective->getTotalTime() - objective->getCurrentTime();
    if (left > 0 && objective->getIsTracking())
        return timeLabel->setText(GameUtils::FormattedTimeLong(clampToInt(left)));
    // Stopped first, or the ending would be set off again every tenth of a second.
    unschedule(&ObjectivesCell::updateTime);
    timeLabel->setText(objective->getIsCompleted() ? "Completed" : "Failed");
    timeLabel->runAction(act::blink(2, 3));
    // Leaves the result readable for three seconds before the row is rebuilt.
    scheduleOnce(&ObjectivesCell::refill, 3);
}

void ObjectivesCell::track()
{
    objective->track();
    refill();
}

void ObjectivesCell::collect()
{
    // A copy, because collecting may fill this row anew.
    const auto callback = cleanup;
    ObjectivesManager::sharedManager().collectObjective(objective);
    if (callback)
        callback();
}

} // namespace aror
