/*
 * Plays the celebration of a finished mission as a chain of timed steps, each of which schedules
 * the next: heading, cross button, mission title typed out, tick, rewards, hint. init sums the
 * goals' rewards and hides what appears later, and show starts the chain. The order matters,
 * because the tick is placed below the typed title and the reward row below the tick. The sums are
 * only displayed here.
 */
#include "ui/RewardPopup.h"

#include "core/User.h"
#include "missions/CharacterMission.h"
#include "missions/MissionGoal.h"
#include "ui/DialogueText.h"
#include "ui/HintsLayer.h"

namespace aror {

Ref<RewardPopup> RewardPopup::create(const Ref<CharacterMission>& mission)
{
    return make<RewardPopup>(mission);
}

void RewardPopup::init(const Ref<CharacterMission>& mission)
{
    UIOverlay::init(OverlaySize::Alert);
    setSoundFx("MissionComplete.caf");
    setTitleMessage("Mission Complete");
    missionTitleLabel = subtitleText("", 0.8f * container->width(), Align::Centre);
    container->add(missionTitleLabel, titleLabel->getPosition() - Point{0, titleLabel->height() + 20});
    titleLabel->setScale(0);
    crossButton->setVisible(false);
    addFigure(mission->getSubjectKey(), "celebrate-3", {150, -50}, -4);

    // Decoded to whole characters, so that typing does not cut a multi-byte one in half.
    missionTitle = decodeUtf8(mission->getTitle());
    for (const auto& goal : mission->getGoals()) {
        // The sum is made in double, where two ints cannot overflow, and is then brought back to
        // int.
        coins = clampToInt(static_cast<double>(coins) + goal->getRewardCoins());
        gems = clampToInt(static_cast<double>(gems) + goal->getRewardGems());
        xp = clampToInt(static_cast<double>(xp) + goal->getRewardXp());
    }
}

void RewardPopup::show()
{
    UIOverlay::show();
    // A second call to show must not start the chain again beside the first.
    if (!std::exchange(started, true))
        scheduleOnce(&RewardPopup::showMissionCompleteLabel);
}

void RewardPopup::showMissionCompleteLabel()
{
    popIn(*titleLabel);
    scheduleOnce(&RewardPopup::showCrossButton, 0.45);
}

void RewardPopup::showCrossButton()
{
    crossButton->moveBy(-crossButton->middle());
    revealCrossButton();
    scheduleOnce(&RewardPopup::showMissionTitleLabel, 0.2);
}

void RewardPopup::showMissionTitleLabel()
{
    schedule(&RewardPopup::typeMissionTitleLabel);
}

void RewardPopup::typeMissionTitleLabel()
{
    // The count goes up before the text is drawn, so a title of five characters is complete on the
    // fifth call, and an empty one ends on the first.
    missionTitleLabel->setText(visibleText(missionTitle, ++typedCount));
    missionTitleLabel->shrinkToWidth(background->width() - 30);
    if (typedCount < missionTitle.size())
        return;
    unschedule(&RewardPopup::typeMissionTitleLabel);
    scheduleOnce(&RewardPopup::showTick);
}

void RewardPopup::showTick()
{
    const Point place{container->width() / 2, missionTitleLabel->getY() - missionTitleLabel->height() - 10};
    tickMark = container->add(Sprite::create("ui-reward-tick-mark.png"), place);
    tickMark->setScale(3);
    tickMark->runAction(act::sequence({overshoot(1.3f, 1.5f), act::call(this, &RewardPopup::showReward)}));
}

void RewardPopup::showReward()
{
    const auto row = container->add(Node::create(), tickMark->bottom() - Point{0, 5}, Anchor::Top);
    // Each kind waits 1.2 seconds for every kind shown before it. With coins, gems and xp the
    // delays are 0, 1.2 and 2.4, and the hint comes at 2.9; without gems the xp starts at 1.2 and
    // the hint comes at 1.7.
    const double gemsDelay = coins > 0 ? 1.2 : 0;
    const double xpDelay = gemsDelay + (gems > 0 ? 1.2 : 0);
    addRewardItem(*row, coins, "ui-reward-coin-icon.png", 0);
    addRewardItem(*row, gems, "ui-reward-gems-icon.png", gemsDelay);
    addRewardItem(*row, xp, "ui-reward-xp-icon.png", xpDelay);
    row->shrinkToWidth(background->width() - 30);
    scheduleOnce(&RewardPopup::showHint, xpDelay + 0.5);
}

void RewardPopup::addRewardItem(Node& row, int amount, std::string_view picture, double delay)
{
    if (amount <= 0)
        return;
    // The row's width so far is where the next item starts, after a gap of 5. An amount of zero
    // returns above and leaves no gap.
    const float x = row.width() > 0 ? row.width() + 5 : 0;
    const auto icon = row.add(Sprite::create(picture), {x, 0}, Anchor::BottomLeft, 2);
    const auto label = subtitleText(fmt::format("+{}", amount));
    row.add(label, {x + icon->width() * 0.8 + 10, 5}, Anchor::BottomLeft, 2);
    row.setContentSize({label->right().x, icon->height() + 2});

    icon->setScale(0);
    icon->runAction(act::sequence({act::delay(delay), overshoot(1, 0.8f)}));
    label->setScale(0);
    label->runAction(act::sequence({act::delay(delay + 0.5), overshoot(1.5f, 1)}));
}

void RewardPopup::showHint()
{
    // Only players at level 1 or below are shown the way out, and not if the popup is already
    // closing.
    if (User::defaultUser().getLevel() <= 1 && !isClosing())
        HintsLayer::sharedLayer().showNodePointer(crossButton, {60, 45}, 135)->setScaleY(-1);
}

} // namespace aror
