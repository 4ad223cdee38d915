#pragma once

#include "Prelude.h"

namespace aror {

// Where a game on the desktop finds and keeps its things.
struct Options {
    // Takes the folders that belong to this build or installation, and the user's data folder.
    Options();

    std::filesystem::path data;
    std::filesystem::path documents;
    std::filesystem::path assets;
    // In pixels.
    Size size{1280, 720};
    // In place of the stored setting.
    std::string backend;
};

// From a text such as "1280x720". Nothing for a size that the game can't be laid out in.
std::optional<Size> parseWindowSize(std::string_view text);
inline constexpr const char* WindowSizeRule = "expected WxH, from 320x200 to 8192x8192 and between 5:4 and 9:4";

} // namespace aror
