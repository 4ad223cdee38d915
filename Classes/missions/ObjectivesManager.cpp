/*
 * Moves objectives from the waiting lists into the current list and pays for them when they are
 * collected. Ordinary ones come off the end of their list and join at the back, while the story's
 * come off the front of theirs and go in at the front. Collecting takes the objective out, pays,
 * draws a replacement of the same kind and refreshes the HUD last.
 */
#include "missions/ObjectivesManager.h"

#include "core/User.h"
#include "core/Wallet.h"
#include "platform/FBManager.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"

namespace aror {
namespace {

constexpr std::size_t ShownObjectives = 3;

// A timed objective waits for the player to start it.
void trackUnlessTimed(Objective& objective)
{
    if (!objective.isTimeBased())
        objective.track();
}

void pay(const Objective& objective)
{
    Wallet::sharedWallet().addCoins(objective.getRewardInCoins());
    Wallet::sharedWallet().addGems(objective.getRewardInGems());
    if (objective.getRewardInGems() > 0)
        logEvent("User Got Gems through Objective Complete");
    User::defaultUser().gainXP(objective.getRewardInXP());
}

} // namespace

ObjectivesManager& ObjectivesManager::sharedManager()
{
    return singleton<ObjectivesManager>();
}

void ObjectivesManager::updateForInterval(double seconds)
{
    for (const auto& objective : currentObjectives)
        if (objective->isTimeBased())
            objective->updateForInterval(seconds);
}

void ObjectivesManager::fillObjectives(bool)
{
    // The limit counts all the current objectives, of either kind. Each turn removes one waiting
    // definition, so the loop also ends when they run out.
    while (currentObjectives.size() < ShownObjectives && !defaultObjectives.empty())
        takeDefaultObjective();
}

void ObjectivesManager::takeDefaultObjective()
{
    if (defaultObjectives.empty())
        return;
    // Built before pop_back, which destroys the element that back() refers to.
    const auto objective = Objective::create(defaultObjectives.back());
    defaultObjectives.pop_back();
    currentObjectives.push_back(objective);
    trackUnlessTimed(*objective);
}

void ObjectivesManager::takeStoryObjective()
{
    if (storyObjectives.empty())
        return;
    const auto objective = Objective::create(storyObjectives.front());
    storyObjectives.erase(storyObjectives.begin());
    currentObjectives.insert(currentObjectives.begin(), objective);
    trackUnlessTimed(*objective);
}

void ObjectivesManager::collectObjective(Ref<Objective> objective)
{
    // The erase comes last, so an unfinished objective stays in the list. It also guards the
    // payment: a second call for the same objective erases nothing and returns. The parameter is a
    // Ref by value, which keeps the objective alive once the list has let go of it.
    if (!objective || !objective->getIsCompleted() || std::erase(currentObjectives, objective) == 0)
        return;
    pay(*objective);
    if (objective->getStoryBased()) {
        takeStoryObjective();
    } else {
        if (!objective->getFbOgId().empty())
            FBManager::sharedManager().postObjectiveComplete(objective->getFbOgId());
        collectedObjectives.push_back(objective->getKey());
        takeDefaultObjective();
    }
    HUD::commonHUD().refreshObjectives();
}

int ObjectivesManager::getCompletedObjectives() const
{
    return static_cast<int>(std::ranges::count_if(currentObjectives, &Objective::getIsCompleted));
}

void ObjectivesManager::addStoryObjective(const std::string& key)
{
    Value* definition = allObjectives.find(key);
    if (!definition) {
        logWarning("The story hands out the objective {}, which is not defined", key);
        return;
    }
    // Marked before it is queued, since collectObjective asks getStoryBased which list the
    // replacement comes from.
    definition->set("story_based", Value::flag(true));
    storyObjectives.push_back(*definition);
    // A story objective goes in at the front and ordinary ones at the back, so the first entry
    // tells whether the story has one current. If it has, the new one waits until that is
    // collected.
    if (currentObjectives.empty() || !currentObjectives.front()->getStoryBased())
        takeStoryObjective();
    HUD::commonHUD().showObjectives();
}

bool ObjectivesManager::storyObjectiveExists(const std::string& key) const
{
    // Looks at the current and the waiting ones. A story objective that was already collected is
    // in neither list.
    return std::ranges::count(currentObjectives, key, &Objective::getKey) > 0 ||
           std::ranges::any_of(storyObjectives, [&](const Value& waiting) { return waiting["uuid"].text() == key; });
}

} // namespace aror
