#pragma once

#include "Prelude.h"

namespace aror {

// Fills a screen with the title picture, behind whatever else it holds. The sheet "splash.plist" must be loaded.
void addSplashPicture(Node& screen);

} // namespace aror
