/*
 * Plays a list of scenes one after another, driven by a tick and by two observed events.
 * loadNextScene() copies a scene's fields into the current ones, and runScene() follows once the
 * delay is over. With a character, the dialogue opens first and its end hands out the objective;
 * without one, the objective is handed out directly. Completing that objective moves currentScene
 * on and loads the next scene, until the list runs out and the story is finished.
 */
#include "missions/Story.h"

#include "characters/OwnerView.h"
#include "core/Events.h"
#include "core/RecordIds.h"
#include "missions/ObjectivesManager.h"
#include "missions/Whereabouts.h"

namespace aror {

void Story::init(const std::vector<Value>& unordered)
{
    scenes = unordered;
    // The names are compared as numbers, so "10" plays before "9", which comparing them as texts
    // would reverse. Scenes with equal numbers keep their given order.
    std::ranges::stable_sort(scenes, std::greater{}, [](const Value& scene) { return scene["name"].toInt(); });
    observe(Event::ObjectiveComplete, &Story::storyObjectiveCompleted);
    observe(Event::StoryDialogueDidFinish, &Story::storyDialogueCompleted);
}

void Story::load(const Value& saved)
{
    state = static_cast<StoryState>(saved["state"].toInt());
    // A story that is not running needs no scene and no tick, so the other saved fields are left
    // unread.
    if (state != StoryState::Running)
        return;
    currentScene = std::max(0, saved["currentscene"].toInt());
    initialDelay = saved["initialdelay"].toFloat();
    totalDuration = saved["totalduration"].toFloat();
    currentCharacter = saved["currentcharacter"].text();
    currentDialogue = saved["currentdialogue"].text();
    currentObjective = saved["currentobjective"].text();

    // When the manager does not have the objective, the scene at the saved index is set up afresh
    // from its data, and its delay starts over.
    if (currentObjective.empty() || !ObjectivesManager::sharedManager().storyObjectiveExists(currentObjective))
        loadNextScene();
    schedule(&Story::tick);
}

bool Story::canActivate() const
{
    return name == RomanticComedy && std::ranges::all_of(RecordId::RomanticComedyBuildings, isConstructed);
}

void Story::activate()
{
    state = StoryState::Running;
    currentScene = 0;
    loadNextScene();
    schedule(&Story::tick);
}

// Loads the scene at currentScene without moving the index, which is up to the caller. With 3
// scenes, index 3 finishes the story.
void Story::loadNextScene()
{
    if (currentScene >= std::ssize(scenes)) {
        state = StoryState::Finished;
        return;
    }
    const Value& scene = scenes[currentScene];
    initialDelay = scene["initial_delay"].toFloat();
    currentCharacter = scene["trigger_character"].text();
    currentDialogue = scene["dialog_sequence"].text();
    currentObjective = scene["objective"].text();
    if (initialDelay <= 0)
        runScene();
}

void Story::updateForInterval(double seconds)
{
    if (state != StoryState::Running)
        return;
    totalDuration += seconds;
    if (initialDelay <= 0)
        return;
    // The scene runs once, on the tick that brings the delay down to 0 or below; later ticks stop
    // at the check above. A delay of 2 with ticks of 0.5 runs it on the fourth.
    initialDelay -= static_cast<float>(seconds);
    if (initialDelay <= 0)
        runScene();
}

void Story::runScene()
{
    if (currentCharacter.empty())
        handOutObjective();
    else if (const auto teller = as<OwnerView>(findCharacterView(currentCharacter)))
        teller->activateStoryDialogue(currentDialogue);
    else
        logWarning("The story {} can't go on: {} is not on the map", name, currentCharacter);
}

void Story::handOutObjective() const
{
    // A copy, as an objective that is met at once brings on the next scene.
    if (const std::string key = currentObjective; !key.empty())
        ObjectivesManager::sharedManager().addStoryObjective(key);
}

void Story::storyDialogueCompleted(const Notification& posted)
{
    // Other dialogues post the same event, so the text must match the scene's own.
    if (!currentDialogue.empty() && posted.value.text() == currentDialogue)
        handOutObjective();
}

void Story::storyObjectiveCompleted(Objective& objective)
{
    if (currentObjective.empty() || objective.getKey() != currentObjective)
        return;
    // Adding as a double and clamping keeps the largest int from overflowing. The index must move
    // before the load, which would otherwise repeat the scene.
    currentScene = clampToInt(currentScene + 1.0);
    loadNextScene();
}

} // namespace aror
