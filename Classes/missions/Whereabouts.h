#pragma once

#include "Prelude.h"

namespace aror {

class BuildingModel;
class GameObjectView;
class Region;

// Finds what goals, objectives and the tutorial know only by key. Each look-up answers null when no region has it.

Ref<BuildingModel> findBuilding(const std::string& key);
Ref<BuildingModel> findBusinessSelling(const std::string& itemKey);
Ref<GameObjectView> findCharacterView(const std::string& key);
bool isConstructed(const std::string& buildingKey);

Region& regionOnScreen();
// Scrolls the region until the view is in the middle of the screen.
void centreOn(const Ref<GameObjectView>& view, Region& region, bool hideTrays = true);

} // namespace aror
