/*
 * Covers the visible stretch of the street with an endless row of pictures. Tiles are numbered in
 * both directions from the node's origin, and the sprites present are an unbroken run that starts
 * at firstTile. Before each draw, the tiles out of view are removed and both ends are filled up.
 */
#include "map/RepeatingNode.h"

#include "core/WorldLayer.h"

namespace aror {
namespace {

// Far beyond any street; it keeps tile numbers in range whatever the documents say.
constexpr float FarthestX = 1e7f;

} // namespace

Ref<RepeatingNode> RepeatingNode::create(const std::vector<std::string>& pictures)
{
    return make<RepeatingNode>(pictures);
}

void RepeatingNode::init(const std::vector<std::string>& pictures)
{
    setTintsChildren(true);
    for (const std::string& picture : pictures) {
        const float pictureWidth = frameCache().has(picture) ? frameCache().get(picture).size.width : 0;
        if (pictureWidth < 1) {
            logWarning("The backdrop picture \"{}\" is not loaded, or has no width", picture);
            continue;
        }
        frames.push_back(picture);
        // Widths of 100 and 50 give starts 0 and 100, and a period of 150.
        starts.push_back(period);
        period += pictureWidth;
    }
}

void RepeatingNode::willDraw()
{
    const float offset = WorldLayer::sharedWorldLayer().getWorldOffset();
    cover(offset, offset + screenWidth());
}

void RepeatingNode::cover(float from, float to)
{
    // Negated so that a NaN is turned away too.
    if (frames.empty() || !(std::abs(from - getX()) < FarthestX))
        return;
    const int first = tileAt(from - getX());
    const int last = tileAt(to - getX());
    cleanupLeft(first);
    cleanupRight(last);
    // After a jump past all tiles the row starts afresh, without filling the gap.
    if (tiles.empty())
        firstTile = first;
    while (endTile() <= last)
        tiles.push_back(addTile(endTile()));
    while (firstTile > first)
        tiles.push_front(addTile(--firstTile));
}

int RepeatingNode::tileAt(float x) const
{
    // With that period of 150, x = -30 is in round -1 at 120, past both starts: -1 * 2 + 2 - 1 =
    // tile -1.
    const float round = std::floor(x / period);
    const auto begun = std::ranges::upper_bound(starts, x - round * period) - starts.begin();
    return static_cast<int>(static_cast<int>(round) * std::ssize(frames) + begun - 1);
}

Ref<Sprite> RepeatingNode::addTile(int number)
{
    const int count = static_cast<int>(frames.size());
    // The remainder of a negative number is negative in C++, hence the added count. Tile -1 of two
    // is frame 1 in round -1, at -150 + 100 = -50.
    const int frame = (number % count + count) % count;
    const int round = (number - frame) / count;
    return add(Sprite::create(frames[frame]), Point{round * period + starts[frame], 0}, Anchor::BottomLeft);
}

void RepeatingNode::cleanupLeft(int firstWanted)
{
    for (; !tiles.empty() && firstTile < firstWanted; ++firstTile) {
        tiles.front()->removeFromParent();
        tiles.pop_front();
    }
}

void RepeatingNode::cleanupRight(int lastWanted)
{
    while (!tiles.empty() && endTile() - 1 > lastWanted) {
        tiles.back()->removeFromParent();
        tiles.pop_back();
    }
}

} // namespace aror
