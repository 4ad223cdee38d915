/*
 * Checks that versions are compared part by part as numbers, so 1.9 is older than 1.10, and that
 * absent or empty parts count as zero, as in 1.. against 1.0.1.
 */
#include "core/GameApp.h"

#include <gtest/gtest.h>

namespace aror {
namespace {

TEST(GameApp, ComparesVersionsNumberByNumber)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2", "1.2.1", true},  {"1.9", "1.10", true},   {"1.10", "1.9", false}, {"2.0", "1.9.9", false},
        {"1.2", "1.2.0", false}, {"1.2.0", "1.2", false}, {"1.2", "", false},     {"1..", "1.0.1", true},
    };
    for (const auto& [installed, minimum, older] : cases)
        EXPECT_EQ(GameApp::isOlderVersion(installed, minimum), older) << installed << " against " << minimum;
}

} // namespace
} // namespace aror
