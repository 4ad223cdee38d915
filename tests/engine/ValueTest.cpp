/*
 * Checks how values, property lists and settings treat odd, broken and extreme input. Values hold
 * text, arrays and dictionaries and are written out as property lists; settings keep such a list
 * in a file. A bad file means defaults, and a failed write leaves the old file in place and a
 * message in the log.
 */
#include "EngineTest.h"

#include <cfloat>
#include <climits>

namespace engine {
namespace {

using ValueTest = EngineTest;

TEST_F(ValueTest, AnyTextReadsAsANumberAndAFlag)
{
    // Of these texts only the empty one, "0" and "false" are false, so "no" is true. Reading stops
    // at the first character that does not fit, such as the comma of "-1,5", and numbers too large
    // end at the limit of their type.
    const struct {
        const char* text;
        int whole;
        double real;
        bool flag;
    } cases[] = {
        {"", 0, 0, false},
        {"0", 0, 0, false},
        {"false", 0, 0, false},
        {"no", 0, 0, true},
        {" +12.75 coins", 12, 12.75, true},
        {"-1,5", -1, -1, true},
        {"nan", 0, 0, true},
        {"-1e999", -1, -DBL_MAX, true},
        {"1e-999", 1, 0, true},
        {"99999999999999999999", INT_MAX, 1e20, true},
    };
    for (const auto& [text, whole, real, flag] : cases) {
        EXPECT_EQ(toInt(text), whole) << text;
        EXPECT_EQ(toDouble(text), real) << text;
        EXPECT_EQ(toBool(text), flag) << text;
    }
}

TEST_F(ValueTest, BrokenUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€😀")), "aé€😀");
    // The literal is split because a hex escape would take the letters after it as further digits.
    // A stray byte, an overlong form, a surrogate and a cut off sequence become one replacement
    // character each.
    EXPECT_EQ(decodeUtf8("\x80"
                         "a\xC0\xAF"
                         "b\xED\xA0\x80"
                         "c\xE2\x82"),
              U"\uFFFDa\uFFFDb\uFFFDc\uFFFD");
}

TEST_F(ValueTest, CopiesAreIndependentAndAKeyStoredAgainMovesToTheEnd)
{
    Value tree = Value::dictionary({{"b", 1}, {"list", Value::array({"x"})}, {"a", 2}});
    const Value before = tree;
    // The tree is stored inside itself, so it has to be copied before it changes. What lies under
    // "b" then equals the old tree.
    tree.set("b", tree);
    EXPECT_THAT(tree.members().keys(), testing::ElementsAre("list", "a", "b"));
    EXPECT_EQ(before["b"].text(), "1");
    EXPECT_EQ(tree["a"]["no"].at(-1)["such"].text(), "");
    tree = tree["b"];
    EXPECT_TRUE(tree == before);
}

TEST_F(ValueTest, APropertyListKeepsEveryTextAndRefusesWhatIsMalformed)
{
    const Value tree =
        Value::dictionary({{"<&>", Value::array({"é \"x\"\n", "", "  ", Value::array()})}, {"", Value::dictionary()}});
    EXPECT_TRUE(parsePropertyList(writePropertyList(tree)) == tree);
    EXPECT_TRUE(parsePropertyList("<plist><array><!-- c --><true/><real>1.5</real><dict>\n</dict></array></plist>") ==
                Value::array({"1", "1.5", Value::dictionary()}));

    std::string deep;
    // Every tag is closed, but 10000 levels are too deep and must be refused as well.
    for (const char* tag : {"<array>", "</array>"})
        for (int level = 0; level < 10000; ++level)
            deep += tag;
    for (const std::string body : {"", "<dict>", "<dict><key>a</key></dict>", "<dict><string/><string/></dict>",
                                   "<array>stray</array>", "<what/>", deep.c_str()})
        EXPECT_FALSE(parsePropertyList("<plist>" + body + "</plist>")) << body.substr(0, 40);
}

using SettingsTest = EngineTest;

TEST_F(SettingsTest, FlushedValuesComeBackAndAbsentOnesHaveDefaults)
{
    settings().open(folder / "settings.plist");
    // An empty text and a false flag count as stored, so the defaults must not replace them.
    settings().setText("name", "");
    settings().setBool("music", false);
    settings().setInt("time", 1LL << 60);
    settings().setReal("volume", 0.25);
    settings().flush();

    Settings again;
    again.open(folder / "settings.plist");
    EXPECT_EQ(again.getText("name", "default"), "");
    EXPECT_FALSE(again.getBool("music", true));
    EXPECT_EQ(again.getInt("time"), 1LL << 60);
    EXPECT_EQ(again.getReal("volume"), 0.25);
    EXPECT_TRUE(again.getBool("absent", true));
    EXPECT_TRUE(log.empty());
}

TEST_F(SettingsTest, ABadFileGivesDefaultsAndAFailedWriteIsTriedAgain)
{
    const auto file = folder / "settings.plist";
    replaceFile(file, "<plist><dict>");
    settings().open(file);
    EXPECT_EQ(settings().getInt("level", 3), 3);

    // On Linux a write to /dev/full fails for lack of space. The new text goes to this second file
    // first, so the old settings survive.
    std::filesystem::create_symlink("/dev/full", folder / "settings.plist.new");
    settings().setInt("level", 4);
    settings().flush();
    EXPECT_EQ(readFile(file), "<plist><dict>");
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("settings.plist is malformed"),
                                          testing::HasSubstr("settings.plist could not be written")));
    // Nothing was set in between, so this writes only if the failed flush left the change pending.
    settings().flush();
    settings().open(file);
    EXPECT_EQ(settings().getInt("level"), 4);
}

} // namespace
} // namespace engine
