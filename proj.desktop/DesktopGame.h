#pragma once

#include "DesktopJavaLayer.h"
#include "Options.h"

namespace aror {

// Gets the game ready to launch on the desktop: claims the data folder, opens the settings, points the engine at the
// assets and installs the Java layer's stand-in, which it answers. On failure `error` says why, in one line.
Ref<DesktopJavaLayer> prepareDesktopGame(const Options& options, DesktopJavaLayer::Shell shell, std::string& error);

} // namespace aror
