#pragma once

#include "missions/Story.h"

namespace aror {

// Builds the game's one story from the "stories" document. Starting it is left to whoever wants it told.
class StoryManager {
public:
    static StoryManager& sharedManager();
    void init();

    // Stories are saved, but not restored.
    void load(const Value& /*section*/) {}
    void updateForInterval(double seconds);

    const Value& getStoryData() const { return storyData; }
    const Dictionary<Ref<Story>>& getActiveStories() const { return activeStories; }

private:
    Value storyData;
    Dictionary<Ref<Story>> activeStories;
};

} // namespace aror
