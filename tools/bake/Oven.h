#pragma once

#include "Job.h"

namespace bake {

// Runs, in parallel, the jobs whose results are not in the user's cache yet, and brings the assets folder up to
// date with them. After a whole and faultless bake it removes the files that earlier ones made and this one did not.
void bakeInto(const Path& assets, const Plan& plan);

} // namespace bake
