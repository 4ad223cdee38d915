/*
 * Checks reading JSON into a tree of texts, writing such a tree, and the refusal of bad input.
 */
#include "core/JsonHelper.h"

#include <gtest/gtest.h>

namespace aror {
namespace {

TEST(JsonHelper, ReadsEveryLeafAsATextAndDropsNulls)
{
    // The value 3000000000 does not fit a signed 32-bit integer, so it would come out changed if
    // read as one.
    const auto tree = JsonHelper::parse(R"({"b": [1, null, "x"], /* a comment */ "a": false, "Z": 1.5, "c": null,
                                            "big": 3000000000, "minus": -5})");
    ASSERT_TRUE(tree);
    // Keys are ordered by character code, which puts Z before a.
    EXPECT_EQ(tree->members().keys(), (std::vector<std::string>{"Z", "a", "b", "big", "minus"}));
    EXPECT_EQ(
        *tree,
        Value::dictionary(
            {{"Z", "1.500000"}, {"a", "0"}, {"b", Value::array({"1", "x"})}, {"big", "3000000000"}, {"minus", "-5"}}));
}

TEST(JsonHelper, WritesMembersByNameAndAnEmptyDictionaryAsNull)
{
    const Value tree = Value::dictionary({{"name", "Bob"}, {"tags", Value::array()}, {"extra", Value::dictionary()}});
    EXPECT_EQ(JsonHelper::write(tree), R"({"extra":null,"name":"Bob","tags":[]})");
}

TEST(JsonHelper, RefusesWhatIsNotJsonAndSaysWhy)
{
    // The 100000 open brackets would exhaust the stack of a parser that recurses without a depth
    // limit.
    for (const std::string& text : {std::string(), std::string(R"({"a": )"), std::string(100000, '[')}) {
        std::string error;
        EXPECT_FALSE(JsonHelper::parse(text, &error));
        EXPECT_NE(error, "");
    }
}

} // namespace
} // namespace aror
