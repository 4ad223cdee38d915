/*
 * Checks two time formats and the fitting of a node into a frame against tables of cases.
 */
#include "core/GameUtils.h"

#include <gtest/gtest.h>

namespace aror {
namespace {

TEST(GameUtils, FormatsTimes)
{
    // Leading zero units are left out of the words but later ones stay, and hours never turn into
    // days.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "00:00:00", "0s"},          {59, "00:00:59", "59s"},        {125, "00:02:05", "2m 5s"},
        {3600, "01:00:00", "1h 0m 0s"}, {3725, "01:02:05", "1h 2m 5s"}, {360000, "100:00:00", "100h 0m 0s"},
    };
    for (const auto& [seconds, clock, words] : cases) {
        EXPECT_EQ(GameUtils::FormattedTime(seconds), clock);
        EXPECT_EQ(GameUtils::FormattedTimeLong(seconds), words);
    }
}

TEST(GameUtils, ScalesANodeUntilItJustFits)
{
    constexpr float FormerScale = 3;
    // The smaller ratio decides: 200 x 100 gives min(100/200, 100/100) = 0.5. An empty node has no
    // ratio and keeps its scale.
    const std::pair<Size, float> cases[] = {
        {{200, 100}, 0.5f}, {{50, 200}, 0.5f}, {{50, 25}, 2}, {{100, 25}, 1}, {{25, 100}, 1}, {{0, 0}, FormerScale},
    };
    for (const auto& [size, scale] : cases) {
        const auto node = Node::create();
        node->setContentSize(size);
        node->setScale(FormerScale);
        GameUtils::resizeNodeToFitFrame({100, 100}, node);
        EXPECT_FLOAT_EQ(node->getScale(), scale) << size.width << " x " << size.height;
    }
}

} // namespace
} // namespace aror
