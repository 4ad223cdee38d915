#pragma once

// Who is offered a touch first: the list runs from the first to the last.
namespace aror::Priority {

inline constexpr int ControlsBlock = -2147483647;
// The desktop's quit question comes after the block, and is newer; its buttons come one ahead of it.
inline constexpr int QuitQuestion = ControlsBlock;
inline constexpr int Spotlight = -400001;
inline constexpr int DialogueOverlay = -300001;
inline constexpr int StatusList = -210001;
inline constexpr int Hud = -210000;
inline constexpr int Transporter = -200000;
inline constexpr int HudBlock = -9999;
inline constexpr int ApologyPopup = -1001;
inline constexpr int LoadingScreen = -1000;
// Each further popup of the stack goes two lower.
inline constexpr int FirstPopup = -129;
inline constexpr int ObjectMenu = -129;
inline constexpr int ScrollingBlock = -127;
inline constexpr int Reward = -5;
inline constexpr int Tutorial = -5;
inline constexpr int World = -4;

} // namespace aror::Priority
