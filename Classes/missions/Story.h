#pragma once

#include "Prelude.h"

namespace aror {

class Objective;

enum class StoryState { NotStarted = 0, Running = 1, Finished = 2 };

// A chain of scenes played out on the map. Each waits for its delay, has an owner tell the player something, and hands
// out an objective, whose completion brings the next scene.
class Story : public Object {
public:
    static constexpr std::string_view RomanticComedy = "romantic-comedy";

    // The scenes play by the number in their "name", greatest first.
    static Ref<Story> create(const std::vector<Value>& scenes) { return make<Story>(scenes); }
    void init(const std::vector<Value>& scenes);
    void load(const Value& saved);

    // Whether the buildings that the story takes place in are standing.
    bool canActivate() const;
    void activate();
    void updateForInterval(double seconds);

    const std::string& getName() const { return name; }
    void setName(std::string_view text) { name = text; }
    StoryState getState() const { return state; }
    const std::vector<Value>& getScene() const { return scenes; }
    int getCurrentScene() const { return currentScene; }
    // What is left of the scene's delay, and how long the story has been running.
    float getInitialDelay() const { return initialDelay; }
    float getTotalDuration() const { return static_cast<float>(totalDuration); }
    const std::string& getCurrentCharacter() const { return currentCharacter; }
    const std::string& getCurrentDialogue() const { return currentDialogue; }
    const std::string& getCurrentObjective() const { return currentObjective; }

private:
    void loadNextScene();
    void runScene();
    void handOutObjective() const;
    void tick(float dt) { updateForInterval(dt); }
    void storyDialogueCompleted(const Notification& posted);
    void storyObjectiveCompleted(Objective& objective);

    std::string name;
    std::vector<Value> scenes;
    StoryState state = StoryState::NotStarted;
    int currentScene = 0;
    float initialDelay = 0;
    double totalDuration = 0;
    std::string currentCharacter;
    std::string currentDialogue;
    std::string currentObjective;
};

} // namespace aror
