/*
 * Reads the story scenes, builds a single story from those that belong to it, and passes the
 * passing time on to it.
 */
#include "missions/StoryManager.h"

#include "core/TouchDBHelper.h"

namespace aror {

StoryManager& StoryManager::sharedManager()
{
    return singleton<StoryManager>();
}

void StoryManager::init()
{
    storyData = TouchDBHelper::sharedHelper().getDictionaryForKey("stories")["data"];
    std::vector<Value> scenes = storyData.members().values();
    // storyData keeps the scenes of every story; just this copy is narrowed down.
    std::erase_if(scenes, [](const Value& scene) { return scene["story"].text() != Story::RomanticComedy; });

    const auto story = Story::create(scenes);
    // The name has to be set before the story is filed, as it serves as the key.
    story->setName(Story::RomanticComedy);
    activeStories.set(story->getName(), story);
}

void StoryManager::updateForInterval(double seconds)
{
    for (const auto& story : activeStories.values())
        story->updateForInterval(seconds);
}

} // namespace aror
