#pragma once

#include "Session.h"

namespace aror {

using Words = std::vector<std::string>;

// Carries out one line of a script. Answers why it did not hold, if it did not.
std::optional<std::string> runCommand(Session& session, const Words& words);

// The seconds of "90s", "0.5s", "5m", "2h" or "30d".
std::optional<double> parseDuration(std::string_view text);

// The value at a dotted path. A step is a key or its ending; in an array, an index or the ending of an element's id.
Value valueAtPath(Value tree, std::string_view path);

} // namespace aror
