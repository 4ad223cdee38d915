#pragma once

#include "map/GridNode.h"

#include <deque>

namespace aror {

// An endless strip that repeats a list of pictures, beginning with the first at its origin. It holds only the tiles
// that are in view.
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
    // Tiles are numbered along the whole strip, from 0 at the origin.
    int tileAt(float x) const;
    Ref<Sprite> addTile(int number);
    void cleanupLeft(int firstWanted);
    void cleanupRight(int lastWanted);
    int endTile() const { return firstTile + static_cast<int>(tiles.size()); }

    std::vector<std::string> frames;
    // Where each picture begins within one round of them all, and how long that round is.
    std::vector<float> starts;
    float period = 0;
    std::deque<Ref<Sprite>> tiles;
    int firstTile = 0;
};

} // namespace aror
