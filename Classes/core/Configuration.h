#pragma once

#include "Prelude.h"

namespace aror {

// The measures of the city's grid.
class Configuration {
public:
    static Configuration& sharedConfig() { return singleton<Configuration>(); }

    // In points.
    float getCellSize() const { return cellSize; }
    void setCellSize(float size) { cellSize = size; }
    // In cells.
    int getWorldWidth() const { return worldWidth; }
    void setWorldWidth(int width) { worldWidth = width; }

private:
    float cellSize = 32;
    int worldWidth = 352;
};

} // namespace aror
