#pragma once

#include "Measuring.h"

// What is measured. Each of these launches the game, so each needs a process of its own.
namespace aror {

// The reference frame: four blended full-screen layers and 500 sprites of 64 x 64 pixels from one atlas.
Figures measureReferenceFrame(Session& session);
// Scrolls the street, opens the popups, builds a save, and visits the other regions.
Figures measurePlay(Session& session);
// The logic time of many frames while the street scrolls.
Figures measureLogic(Session& session);
// The frame in which the saved game is restored.
Figures measureRestore(Session& session);
Figures measureGrowth(Session& session, int hours);

// These two run the real desktop app. The first ends the process at the first playable frame; the second then
// minimises the app, and answers the percentage of a core that it uses.
[[noreturn]] void startApp(const Options& options);
Figures measureMinimised(const Options& options);

} // namespace aror
