/*
 * Checks that a key such as *:1e picks out an id by its ending, but not an id that is nothing
 * else.
 */
#include "core/Analytics.h"

#include <gtest/gtest.h>

namespace aror {
namespace {

TEST(Analytics, AnEndingSelectsADeviceButItsWholeIdDoesNot)
{
    const Value devices = Value::dictionary({{"*:1e", "1"}});
    EXPECT_TRUE(Analytics::findsuffix("a71e", devices));
    for (const char* id : {"1e", "a72e", "1ea", "e", ""})
        EXPECT_FALSE(Analytics::findsuffix(id, devices)) << id;
}

} // namespace
} // namespace aror
