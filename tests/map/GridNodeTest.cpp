/*
 * Checks how a grid turns points into cells and where it puts the children that are added to it.
 */
#include "map/GridNode.h"

#include <gtest/gtest.h>

namespace aror {
namespace {

TEST(GridNode, APointLiesInTheCellBelowAndLeftOfIt)
{
    const GridNode grid;
    // With cells of 32, -0.5 has to round down to -1, where a plain cast would give 0.
    EXPECT_EQ(grid.convertPointToGridLocation({-0.5, 31.9}), (GridPoint{-1, 0}));
    EXPECT_EQ(grid.convertPointToGridLocation({32, 64}), (GridPoint{1, 2}));
}

TEST(GridNode, PlacesOnlyGridNodesByTheirCells)
{
    const auto grid = std::make_shared<GridNode>();
    const auto house = std::make_shared<GridNode>();
    house->setGridPosition({2.5f, 2});
    house->place({1, 1}, Anchor::Top);
    const auto sign = Node::create();
    sign->place({1, 1}, Anchor::Top);

    // 2.5 * 32 = 80 and 2 * 32 = 64 replace the place given before.
    EXPECT_EQ(grid->add(house)->getPosition(), Point(80, 64));
    EXPECT_EQ(house->getAnchor(), Anchor::BottomLeft);
    EXPECT_EQ(grid->add(sign)->getPosition(), Point(1, 1));
    EXPECT_EQ(sign->getAnchor(), Anchor::Top);
}

} // namespace
} // namespace aror
