#pragma once

#include "Prelude.h"

namespace aror {

// The scenery behind a region's street, put together from the entries of the "regionlayers" document. Endless strips
// scroll with it; single pictures stay where they are on the screen.
class Backdrop : public Layer {
public:
    // Replaces the scenery. The single pictures go to `screen`.
    void build(const std::vector<std::string>& layerIds, Node& screen);

private:
    void addStrip(const Value& entry);
    void addFixedPicture(const Value& entry, Node& screen);

    std::vector<Ref<Sprite>> fixedPictures;
};

} // namespace aror
