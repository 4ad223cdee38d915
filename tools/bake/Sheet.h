#pragma once

#include "Picture.h"

namespace bake {

// Pictures that share one texture.
struct Sheet {
    Path source;
    std::string textureName;
    // The same list is written under each of these names.
    std::vector<std::string> listNames;
    double resolution = 1;
    std::vector<Picture> pictures;

    // Writes the property list, and the texture beside it.
    bool bake(int pixelsPerPoint, const Path& folder) const;
};

} // namespace bake
