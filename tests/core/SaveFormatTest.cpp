/*
 * Checks which texts count as a readable save: no game and an outdated one without stateVersion
 * pass, while a current one must be whole.
 */
#include "core/SaveFormat.h"

#include "core/JsonHelper.h"

#include <gtest/gtest.h>

namespace aror {
namespace {

constexpr std::string_view SmallestSave =
    R"({"savegamerev":"3","stateVersion":"1.0","timestamp":"5","wallet":{"coins":"1"},"regions":{"x":{}}})";

TEST(SaveFormat, NoGameAnOutdatedGameAndAWholeGameAreReadable)
{
    for (const std::string_view json :
         std::initializer_list<std::string_view>{"{}", "null", R"({"savegamerev":"7"})", SmallestSave})
        EXPECT_TRUE(isReadableSave(json)) << json;
}

TEST(SaveFormat, AGameCutShortOrOfAnotherShapeIsNot)
{
    // Stops one short of the full length, so even a lost final brace must be noticed.
    for (std::size_t length = 0; length < SmallestSave.size(); ++length)
        EXPECT_FALSE(isReadableSave(SmallestSave.substr(0, length))) << length;
    EXPECT_FALSE(isReadableSave("[]"));
    EXPECT_FALSE(isReadableSave("12"));
}

TEST(SaveFormat, ACurrentGameNeedsItsTimeWalletAndRegions)
{
    for (const char* key : {"timestamp", "wallet", "regions"}) {
        // Parsed afresh for each key, so that just one entry is wrong, first by its type and then
        // by its absence.
        Value save = *JsonHelper::parse(SmallestSave);
        save.set(key, Value::array());
        EXPECT_FALSE(isReadableSaveDocument(save)) << key;
        save.erase(key);
        EXPECT_FALSE(isReadableSaveDocument(save)) << key;
    }
}

} // namespace
} // namespace aror
