/*
 * Converts between cells and points by the configured cell size, and places grid children by their
 * own cell when they are added.
 */
#include "map/GridNode.h"

#include "core/Configuration.h"

namespace aror {

// Only the width is bounded; the height is as good as endless.
GridNode::GridNode()
    : grid{.width = Configuration::sharedConfig().getWorldWidth(),
           .height = std::numeric_limits<int>::max(),
           .cellSize = Configuration::sharedConfig().getCellSize()}
{
}

void GridNode::setGridPosition(GridPoint position)
{
    gridPosition = position;
    setPosition(convertGridPositionToPoints(position));
}

Point GridNode::convertGridPositionToPoints(GridPoint position) const
{
    return Point{position.x, position.y} * grid.cellSize;
}

GridPoint GridNode::convertPointToGridLocation(Point point) const
{
    // Rounding down puts a point just left of the origin in cell -1, not 0.
    return {std::floor(point.x / grid.cellSize), std::floor(point.y / grid.cellSize)};
}

void GridNode::addChild(const Ref<Node>& child, int z)
{
    if (const auto node = as<GridNode>(child))
        node->place(convertGridPositionToPoints(node->getGridPosition()), Anchor::BottomLeft);
    Layer::addChild(child, z);
}

} // namespace aror
