/*
 * Measures labels through their content size, text rectangle and vertices. The bitmap tests use a
 * tiny font with round numbers, written by the constructor, so the expected sizes can be worked
 * out by hand; the test of boxed labels uses the baked fonts instead.
 */
#include "EngineTest.h"

namespace engine {
namespace {

// Lines are 10 pixels high, and every character advances by 5.
class LabelTest : public EngineTest {
protected:
    LabelTest()
    {
        std::string font = "common lineHeight=10\npage id=0 file=\"page.png\"\n";
        for (const char32_t character : std::u32string_view(U"ab?é "))
            font += fmt::format("char id={} x=0 y=0 width=4 height=8 xoffset=0 yoffset=1 xadvance=5\n", +character);
        // Codes 98 and 97 are b and a, so "ba" is 5 + 5 - 1 = 9 wide.
        replaceFile(folder / "tiny.fnt", font + "kerning first=98 second=97 amount=-1\n");
        Image::filled(8, 8, Color::White).savePng(folder / "page.png");
    }
};

TEST_F(LabelTest, ABitmapLabelIsAsLargeAsItsWrappedText)
{
    const struct {
        const char* text;
        float wrapWidth;
        Size size;
    } cases[] = {{"", 0, {0, 10}},           {"aé€", 0, {15, 10}},    {"ba", 0, {9, 10}}, {"a\n\naa", 0, {10, 30}},
                 {"aa aa aa", 25, {25, 20}}, {"aaaaa", 10, {10, 30}}, {"aa", 1, {5, 20}}};
    const auto label = Label::bitmap("b", "tiny.fnt");
    // The euro sign is not in the font and takes the width of the question mark. "aa aa" fits 25
    // exactly, a word too long for its line is split, and each line keeps at least one character
    // even at width 1.
    for (const auto& [text, wrapWidth, size] : cases) {
        label->setWrapWidth(wrapWidth);
        label->setText(text);
        EXPECT_EQ(label->getContentSize(), size) << text;
    }
}

TEST_F(LabelTest, EachLineIsAlignedOnItsOwn)
{
    const auto label = scene->add(Label::bitmap("aaa\na", "tiny.fnt"), {}, Anchor::BottomLeft);
    for (const auto& [align, x] : {std::pair{Align::Left, 0}, {Align::Centre, 5}, {Align::Right, 10}}) {
        label->setAlign(align);
        // Vertex 12 opens the fourth quad, the lone a of the second line. That line is 5 wide
        // against 15, so 10 points are left to share out.
        EXPECT_LT((director().draw().getVertices().at(12).position - Point{x, 1}).length(), 1e-3);
    }
}

TEST_F(LabelTest, ABoxedLabelTakesItsBoxAndShrinksItsTextIntoIt)
{
    useBakedAssets();
    const auto label = Label::trueType("Hi", "any name.ttf", 20, {90, 40}, Align::Right, VerticalAlign::Bottom);
    EXPECT_FLOAT_EQ(label->getTextRect().maxX(), 90);
    EXPECT_FLOAT_EQ(label->getTextRect().minY(), 0);
    // Text that fits its box keeps the size it would have without one.
    EXPECT_EQ(label->getTextRect().size, Label::trueType("Hi", "any name", 20)->getContentSize());

    label->setText("Far too many words for so small a box");
    EXPECT_EQ(label->getContentSize(), (Size{90, 40}));
    EXPECT_LE(label->getTextRect().size.width, 90);
    EXPECT_LE(label->getTextRect().size.height, 43);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace engine
