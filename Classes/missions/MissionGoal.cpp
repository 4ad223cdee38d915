/*
 * Carries a goal from pending to met to collected, and hands out its reward. end() closes the
 * pending stage: it stops the listening, tells the mission and puts up the reward. From there the
 * goal is collected either through the map icon, whose callback is rewardCollected, or through
 * collectAtOnce, which pays by itself. The state is checked before ending and before collecting,
 * so neither happens twice.
 */
#include "missions/MissionGoal.h"

#include "buildings/BuildingModel.h"
#include "core/TouchDBHelper.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "map/GameObjectView.h"
#include "missions/ActionTypes.h"
#include "missions/CharacterMission.h"
#include "missions/Whereabouts.h"
#include "platform/LocalNotificationManager.h"
#include "ui/HintsLayer.h"
#include "ui/RewardIcon.h"

namespace aror {

void MissionGoal::init(const Value& definition, const Ref<CharacterMission>& mission)
{
    parentMission = mission;
    data = definition;
    // Parameters kept under the goal's key in the missions document replace the definition's own;
    // without such an entry the definition stands.
    if (const Value parameters = TouchDBHelper::sharedHelper().getDictionaryForKey("missions")["data"][getKey()])
        data.set("data", parameters);
}

void MissionGoal::load(const Value& saved)
{
    if (!saved)
        return;
    // A saved 7 loads as Collected and a saved -1 as NotMet, so the cast yields a declared state.
    state = static_cast<GoalState>(std::clamp(saved["state"].toInt(), 0, static_cast<int>(GoalState::Collected)));
    progress = saved["progress"].toInt();
    currentTime = saved["time"].toFloat();
    progressData = saved["data"].isDictionary() ? saved["data"] : Value::dictionary();

    // The icon of a waiting reward is not among the saved values and has to be put up anew.
    if (state == GoalState::Met)
        showReward();
    else if (state == GoalState::Running)
        scheduleUpdate();
}

void MissionGoal::updateForInterval(std::int64_t seconds)
{
    if (state == GoalState::Running)
        currentTime += static_cast<float>(seconds);
}

void MissionGoal::start()
{
    currentTime = 0;
    scheduleUpdate();
    post(Event::MissionGoalStarted, this);
    HintsLayer::sharedLayer().resetPointer();
}

void MissionGoal::end()
{
    // A second end would put up a second reward.
    if (!isPending())
        return;
    stopObservingAll();
    state = GoalState::Met;
    // The mission is told after the state has changed, so it finds this goal Met.
    if (const auto mission = getParentMission())
        mission->goalCompleted(*this);
    showReward();
    post(Event::MissionGoalFinished, this);
}

// The reward

void MissionGoal::showReward()
{
    const auto view = findRewardView();
    if (!view) {
        logInfo("The reward of the goal {} has nowhere to stand, and waits in the mission's panel", getKey());
        return;
    }
    rewardView = view;
    rewardIcon = view->queueReward(kRewardIconType::MissionGoal, getRewardCoins(), getRewardGems(), getRewardXp(),
                                   weakCall(this, &MissionGoal::rewardCollected));
}

Ref<GameObjectView> MissionGoal::findRewardView() const
{
    const auto mission = getParentMission();
    return mission ? findCharacterView(mission->getSubjectKey()) : nullptr;
}

Ref<GameObjectView> MissionGoal::buildingOrSubjectView(const std::string& buildingKey) const
{
    // The fallback names the base class because overrides of findRewardView call this method, and
    // a virtual call would then recurse without end.
    if (!isSet(buildingKey))
        return MissionGoal::findRewardView();
    const auto building = findBuilding(buildingKey);
    return building ? building->getView() : nullptr;
}

void MissionGoal::rewardCollected()
{
    if (state != GoalState::Met)
        return;
    state = GoalState::Collected;
    if (const auto mission = getParentMission())
        mission->goalCollected(*this);
}

bool MissionGoal::collectAtOnce(Point from)
{
    if (state != GoalState::Met)
        return false;
    // The last goal takes its mission with it, and closes the panel that asked.
    const auto keepAlive = refTo(this);
    // The icon goes first, since the reward is paid below and a later tap on the icon must not pay
    // it again.
    if (const auto view = getRewardView())
        view->removeReward(rewardIcon.lock());
    // Before the payment, whose level-up screen would be closed along with the panel.
    rewardCollected();

    Wallet::sharedWallet().addCoins(getRewardCoins(), from);
    Wallet::sharedWallet().addGems(getRewardGems());
    User::defaultUser().gainXP(getRewardXp(), from);
    return true;
}

bool MissionGoal::setNotification() const
{
    // With a total of 300 seconds and 120 gone by, the default delay is 180.
    const float delay = getNotificationDelay();
    // A goal without a known duration has a total of 0, which gives no moment to notify at.
    if (state != GoalState::Running || getNotificationText().empty() || getTotalTime() <= 0)
        return false;
    LocalNotificationManager::sharedManager().queueNotification(
        NotificationKind::MissionGoalComplete, getNotificationText(), NotificationSound, getKey(), delay);
    return true;
}

bool MissionGoal::paramCheck(std::string_view criterion, std::string_view value)
{
    return !isSet(criterion) || value.starts_with(criterion);
}

bool MissionGoal::showsArrows() const
{
    const auto mission = getParentMission();
    return mission && mission->getShowArrow();
}

} // namespace aror
