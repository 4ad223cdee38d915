#pragma once

#include "Prelude.h"

// Finds things on the screen by the names that scripts give them:
//   "a text"  picture:FRAME.png  control:ID  object:KEY  mission:OWNER  hint  HOLDER>TARGET
// Of several, the one drawn last is meant, a whole text before a piece of one. An ending such as @2 means the second
// in reading order instead, counted within the frontmost popup if that has any.
namespace aror {

struct Target {
    // None for the hint.
    Ref<Node> node;
    Point centre;
    bool onScreen = false;
};

bool isTargetName(std::string_view name);
// Prefers what is on screen, but also finds what is only scrolled out of view.
std::optional<Target> findTarget(std::string_view name);
bool isOnScreen(std::string_view name);

// In drawing order.
std::vector<std::string> visibleTexts();
// Those, then the controls, objects and buttons that can be seen, with their places, for a person to read.
std::string describeScreen();

// The enabled buttons that can be seen, and the objects of the region that are in view.
std::vector<Target> visibleButtons();
std::vector<Target> visibleObjects();

} // namespace aror
