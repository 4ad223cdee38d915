#pragma once

#include "map/RepeatingNode.h"

namespace aror {

// The strip that an entry of the "regionlayers" document describes.
class RegionLayer : public RepeatingNode {
public:
    static Ref<RegionLayer> create(const Value& entry);
    void init(const Value& entry);
};

} // namespace aror
