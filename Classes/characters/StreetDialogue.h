#pragma once

#include "Prelude.h"

namespace aror {

// Plays the dialogue of that key in speech boxes, with the HUD out of the way. Answers false, and does nothing, when
// there is no such dialogue.
bool playDialogue(const std::string& key, Callback onEnd);

} // namespace aror
