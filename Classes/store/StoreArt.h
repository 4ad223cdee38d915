#pragma once

#include "ui/Style.h"

namespace aror {

// The pictures that the tiles of both stores have in common.
namespace StoreArt {

inline constexpr std::string_view Card = "ui-store-image-tab.png";
inline constexpr std::string_view Ribbon = "ui-store-treasure-xmas-ribbon.png";
inline constexpr std::string_view Coin = "ui-shops-coins-icon-small.png";
inline constexpr std::string_view Gem = "ui-treasure-gems.png";
inline constexpr std::string_view Elf = "ui-hud-top-elf-icon.png";

// The picture of a "buildings" entry, or a stand-in while it has none that is loaded.
inline std::string buildingPicture(const Value& building)
{
    const std::string& image = building["image"].text();
    return frameCache().has(image) ? image : "bld-hat.png";
}

} // namespace StoreArt

} // namespace aror
