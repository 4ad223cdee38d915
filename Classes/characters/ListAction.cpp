/*
 * Runs a timed job from its data entry to its reward. start resets the clock and resume schedules
 * the per-frame update, which counts down and calls finish once the time is up and no dialogue is
 * playing. The end of a dialogue can also start or finish the action, depending on its type. The
 * performer hears of start and end through a weak delegate, so an action goes on without one.
 * Rewards are not part of finish: collectReward has to be called separately.
 */
#include "characters/ListAction.h"

#include "characters/StreetDialogue.h"
#include "core/Events.h"
#include "core/JsonHelper.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "platform/FBManager.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"

namespace aror {

void ListAction::init(const std::string& id, const Value& entry)
{
    key = id;
    name = entry["name"].text();
    description = entry["description"].text();
    characterKey = entry["trigger_character"].text();
    // The key must be set by now, since readType names it in its warning.
    readType(entry);

    rewardInCoins = entry["reward_coins"].toInt();
    rewardInXP = entry["reward_xp"].toInt();
    duration = timeTillCompletion = entry["duration"].toDouble();
    level = entry["level"].toInt();
    openGraphID = entry["open_graph_id"].text();

    walkingAnimation = entry["walk_animation"].text();
    standingAnimation = entry["stand_animation"].text();
    triggerEmoticons = JsonHelper::parseTextList(entry["trigger_emotes"].text());
    targetEmoticons = JsonHelper::parseTextList(entry["target_emotes"].text());
    dialogue = entry["dialog"].text();
    storyBased = entry["story"].toBool();
}

void ListAction::readType(const Value& entry)
{
    const std::string& text = entry["action_type"].text();
    if (text == "go_to_building") {
        type = ListActionType::GoToBuilding;
        targetKey = entry["target_building"].text();
    } else if (text == "talk_to_character") {
        type = ListActionType::TalkToCharacter;
        targetKey = entry["target_character"].text();
    } else if (text == "individual") {
        type = ListActionType::Individual;
    } else {
        logWarning("The action {} has the unknown type \"{}\"", key, text);
    }
}

std::string ListAction::getTypeName() const
{
    switch (type) {
    case ListActionType::GoToBuilding:
        return "Go To Building";
    case ListActionType::TalkToCharacter:
        return "Talk To Character";
    case ListActionType::Individual:
        return "Individual";
    default:
        return {};
    }
}

void ListAction::rewind()
{
    finished = false;
    timeTillCompletion = duration;
}

void ListAction::start()
{
    post(Event::StartAction, this);
    rewind();
    resume();
    // Told only after the clock is reset and running, so the performer sees the state of the new
    // run.
    if (const auto performer = getDelegate())
        performer->listActionStarted(refTo(this));

    logEvent("User Started Action", Value::dictionary({{"name", name}}));
    logTypeEvent("Started");
}

void ListAction::resume()
{
    running = true;
    scheduleUpdate();
}

void ListAction::update(float dt)
{
    timeTillCompletion -= dt;
    // The clock goes on during a dialogue and may fall below zero. With 3 seconds left and a
    // dialogue of 5 it reaches about -2, and the first update after the dialogue ends the action,
    // unless dialogueFinished has done so or restarted it.
    if (timeTillCompletion > 0 || dialoguePlaying)
        return;
    // Whoever finish notifies reads exactly zero here, not a negative remainder.
    timeTillCompletion = 0;
    finish();
    // A story hides the HUD, and there is no dialogue left whose end would bring it back.
    if (storyBased)
        HUD::commonHUD().restoreTrays();
}

void ListAction::finish()
{
    running = false;
    unscheduleUpdate();
    post(Event::DoAction, this);
    finished = true;
    if (const auto performer = getDelegate())
        performer->listActionEnded(refTo(this));

    if (storyBased)
        triggered = false;
    if (!openGraphID.empty())
        FBManager::sharedManager().postCharacterActionPerform(openGraphID);
}

bool ListAction::completeInstantly()
{
    if (!canCompleteInstantly())
        return false;
    if (!Wallet::sharedWallet().canSpendGems(Wallet::getGemCostForTime(clampToInt(timeTillCompletion)))) {
        HUD::commonHUD().showShop();
        logSpeedup("Failed to Speedup");
        return false;
    }
    logSpeedup("Spedup");
    // Only the clock is changed. The next update then ends the action in the usual way, with its
    // notifications.
    timeTillCompletion = 0;
    return true;
}

void ListAction::collectReward()
{
    // Without a performer that is a node, the reward is still paid, with the origin as its
    // starting point. Nothing records the payment, so the caller must call this once per run.
    const auto performer = as<Node>(getDelegate());
    const Point from = performer ? performer->getWorldPosition() : Point{};
    User::defaultUser().gainXP(rewardInXP, from);
    Wallet::sharedWallet().addCoins(rewardInCoins, from);
}

bool ListAction::startDialogue()
{
    // Stays false when there is nothing to play, so that update is not held up.
    dialoguePlaying = playDialogue(dialogue, weakCall(this, &ListAction::dialogueFinished));
    return dialoguePlaying;
}

void ListAction::dialogueFinished()
{
    dialoguePlaying = false;
    // An individual action begins its full duration only now, even if it is story-based. An action
    // that is neither individual nor story-based just goes on counting.
    if (type == ListActionType::Individual)
        start();
    else if (storyBased)
        finish();
}

void ListAction::logSpeedup(std::string_view outcome) const
{
    logEvent(fmt::format("User {} Action", outcome));
    logEvent(fmt::format("User {} Action {}", outcome, name));
    logTypeEvent(outcome);
}

// As in "User Started Go-To-Building Action".
void ListAction::logTypeEvent(std::string_view what) const
{
    std::string typeName = getTypeName();
    std::ranges::replace(typeName, ' ', '-');
    if (!typeName.empty())
        logEvent(fmt::format("User {} {} Action", what, typeName));
}

} // namespace aror
