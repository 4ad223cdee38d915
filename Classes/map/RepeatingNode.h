#pragma once

#include "map/GridNode.h"

#include <deque>

namespace aror {

// An endless strip that repeats a list of pictures. It holds only the tiles that are in view.
class RepeatingNode : public GridNode {
public:
    static Ref<RepeatingNode> create(const std::vector<std::string>& pictures);
    // Pictures that are not loaded, or have no width, are left out.
    void init(const std::vector<std::string>& pictures);

    // Adds and drops tiles until they just cover that stretch of the parent's x axis.
    void cover(float from, float to);
    const std::deque<Ref<Sprite>>& getTiles() const { return tiles; }

protected:
    void willDraw() override;

private:
    Ref<Sprite> addTile(int frame);
    // Both take a place in the node's own coordinates, and keep the last tile to go on from.
    void cleanupLeft(float edge);
    void cleanupRight(float edge);
    int wrapped(int frame) const;

    std::vector<std::string> frames;
    std::deque<Ref<Sprite>> tiles;
    // The frame of the leftmost tile, and where the tiles begin and end.
    int firstFrame = 0;
    float leftX = 0;
    float rightX = 0;
};

} // namespace aror
