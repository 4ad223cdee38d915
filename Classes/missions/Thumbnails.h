#pragma once

#include "Prelude.h"

namespace aror {

// The small pictures that stand for goals and objectives in the panels' rows. Each is null for a key that is not set.

Ref<Node> buildingThumbnail(const std::string& buildingKey);
// The item's picture or, without an item, the building's.
Ref<Node> itemThumbnail(const std::string& itemKey, const std::string& buildingKey);
Ref<Node> characterThumbnail(const std::string& characterKey, bool mirrored);

} // namespace aror
