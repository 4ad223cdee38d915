#pragma once

#include "Prelude.h"

namespace aror {

struct Grid {
    // In cells.
    int width = 0;
    int height = 0;
    // In points.
    float cellSize = 0;
};

// A place in cells. It may lie between them.
struct GridPoint {
    float x = 0;
    float y = 0;

    bool operator==(const GridPoint&) const = default;
};

constexpr GridPoint GridPointMake(auto x, auto y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

// A layer on the city's grid. A grid node that is added to it is put at its own grid position, anchored at its lower
// left.
class GridNode : public Layer {
public:
    GridNode();

    Grid getGrid() const { return grid; }
    void setGrid(Grid newGrid) { grid = newGrid; }
    GridPoint getGridPosition() const { return gridPosition; }
    // Moves the node there.
    virtual void setGridPosition(GridPoint position);

    Point convertGridPositionToPoints(GridPoint position) const;
    // The cell that holds the point.
    GridPoint convertPointToGridLocation(Point point) const;

protected:
    void addChild(const Ref<Node>& child, int z) override;

private:
    Grid grid;
    GridPoint gridPosition;
};

} // namespace aror
