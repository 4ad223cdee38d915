#pragma once

#include "Session.h"

namespace aror {

// Plays a script on the session; docs/testing.md lists the commands. At the first line that does not hold, or when an
// asset was missing, it prints why and what was on screen, and answers false. `file` names the script in messages,
// and is what its `include` lines are relative to.
//
// Everything before the last `restart` or `kill` is played in earlier processes, so a script that has one must be the
// first thing that this process plays.
bool playScript(Session& session, std::string_view script, const std::filesystem::path& file = "script");

} // namespace aror
