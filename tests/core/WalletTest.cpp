#include "core/Wallet.h"

#include <gtest/gtest.h>

namespace aror {
namespace {

TEST(Wallet, AWaitCostsAGemForEveryStartedHour)
{
    const std::pair<int, int> cases[] = {{-7200, 0}, {0, 0}, {1, 1}, {3600, 1}, {3601, 2}, {2147483647, 596524}};
    for (const auto& [seconds, gems] : cases)
        EXPECT_EQ(Wallet::getGemCostForTime(seconds), gems) << seconds;
}

} // namespace
} // namespace aror
