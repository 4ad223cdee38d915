#pragma once

namespace aror {

// Sets the stage for the step-by-step tutorial: two finished shops in the City, whose owners walk up to each other.
void stageTutorialScene();

} // namespace aror
