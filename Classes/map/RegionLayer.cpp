/*
 * Passes the entry's list of sprites to the repeating strip, and anchors the strip at its lower
 * left.
 */
#include "map/RegionLayer.h"

#include "core/JsonHelper.h"

namespace aror {

Ref<RegionLayer> RegionLayer::create(const Value& entry)
{
    return make<RegionLayer>(entry);
}

void RegionLayer::init(const Value& entry)
{
    RepeatingNode::init(JsonHelper::parseTextList(entry["sprites"].text()));
    setAnchor(Anchor::BottomLeft);
}

} // namespace aror
