/*
 * Turns a text into placed glyphs and draws them. Each change of text, font size, box or alignment
 * runs layOut(), which lets fitLines() pick the size and the line breaks, then stores a pen
 * position for each visible character. draw() only replays `glyphs` at `fittedSize`, so a new
 * property that affects the layout must call layOut() as well.
 */
#include "engine/scene/Label.h"

#include "engine/render/Font.h"

namespace engine {
namespace {

// Shrinking stops at about this share of the font size, even if the text is still too high for its
// box.
constexpr float SmallestFit = 0.55f;

// Kerning belongs to a pair, so it starts at the second character. fittingLength() and layOut()
// add up widths the same way; if one differed, lines would break or align wrongly.
float measure(Font& font, std::u32string_view line, float size)
{
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        width += font.advance(line[i], size) + (i > 0 ? font.kerning(line[i - 1], line[i], size) : 0);
    return width;
}

// How much of the paragraph goes on one line: whole words, or as much of the first as fits.
std::size_t fittingLength(Font& font, std::u32string_view paragraph, float size, float maxWidth)
{
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        width += font.advance(paragraph[i], size) + (i > 0 ? font.kerning(paragraph[i - 1], paragraph[i], size) : 0);
        // A width of 0 or less means no wrapping. At least one character is accepted however
        // narrow the line, or breakIntoLines() would never end.
        if (maxWidth > 0 && width > maxWidth + 0.01f && i > 0) {
            // Character i is the first that doesn't fit. With characters 10 wide and a limit of
            // 35, "ab cd" overflows at the c, i = 3; the space at 2 ends the line as "ab". Without
            // a space, or with one only at the start, the word is cut at i.
            const auto space = paragraph.rfind(U' ', i);
            return space == paragraph.npos || space == 0 ? i : space;
        }
    }
    return paragraph.size();
}

std::vector<std::u32string> breakIntoLines(Font& font, std::string_view text, float size, float maxWidth)
{
    std::vector<std::u32string> lines;
    for (const std::string& piece : split(text, '\n')) {
        std::u32string rest = decodeUtf8(piece);
        // The body runs at least once, so an empty piece between two line breaks still gives a
        // blank line.
        do {
            const std::size_t length = fittingLength(font, rest, size, maxWidth);
            lines.push_back(rest.substr(0, length));
            // The spaces at a break are swallowed, so the next line starts with a word. When
            // nothing else is left the search answers npos, which erases the rest and ends the
            // loop.
            rest.erase(0, rest.find_first_not_of(U' ', length));
        } while (!rest.empty());
    }
    return lines;
}

// Both kinds of alignment count 0, 1, 2 from the start.
float share(auto alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

Ref<Label> Label::bitmap(std::string_view text, std::string_view font, float wrapWidth, Align align)
{
    auto label = std::make_shared<Label>();
    // The fields are set directly, since each setter would lay the text out again; one layOut() at
    // the end does for all.
    label->labelFont = Font::bitmap(font);
    label->labelFontSize = label->labelFont ? label->labelFont->naturalSize() : 0;
    label->labelWrapWidth = wrapWidth;
    label->horizontal = align;
    label->labelText = text;
    label->layOut();
    return label;
}

Ref<Label> Label::trueType(std::string_view text, std::string_view font, float fontSize, Size box, Align align,
                           VerticalAlign verticalAlign)
{
    auto label = std::make_shared<Label>();
    label->labelFont = Font::trueType(font);
    label->labelFontSize = fontSize;
    label->labelBox = box;
    label->horizontal = align;
    label->vertical = verticalAlign;
    label->labelText = text;
    label->layOut();
    return label;
}

void Label::setText(std::string_view text)
{
    if (text == labelText)
        return;
    labelText = text;
    layOut();
}

void Label::setBox(Size size)
{
    labelBox = size;
    layOut();
}

void Label::setWrapWidth(float wrapWidth)
{
    labelWrapWidth = wrapWidth;
    layOut();
}

void Label::setAlign(Align align)
{
    horizontal = align;
    layOut();
}

void Label::setVerticalAlign(VerticalAlign align)
{
    vertical = align;
    layOut();
}

void Label::setFontSize(float size)
{
    labelFontSize = size;
    layOut();
}

// Sets `fittedSize` to the largest size at which the text stays inside the box, and answers its lines.
std::vector<std::u32string> Label::fitLines()
{
    // The box's width goes before the wrap width.
    const float maxWidth = labelBox.width > 0 ? labelBox.width : labelWrapWidth;
    for (float fit = 1;; fit -= 0.05f) {
        fittedSize = labelFontSize * fit;
        // A smaller size fits more characters on a line, so the text is broken anew at each step.
        // Three lines of height 20 need 56, not 60. Without a box height the first pass, at full
        // size, is the answer.
        auto lines = breakIntoLines(*labelFont, labelText, fittedSize, maxWidth);
        // A line's height includes some air, which may stick out.
        const float needed = (static_cast<float>(lines.size()) - 0.2f) * labelFont->lineHeight(fittedSize);
        if (labelBox.height <= 0 || needed <= labelBox.height || fit <= SmallestFit)
            return lines;
    }
}

void Label::layOut()
{
    // Without a font the glyphs stay empty, and so draw() never touches the null pointer.
    glyphs.clear();
    if (!labelFont)
        return setContentSize(labelBox);

    // This must come first: it sets `fittedSize`, which the measuring below and draw() rely on.
    const auto lines = fitLines();
    const float lineHeight = labelFont->lineHeight(fittedSize);
    Size text{0, lineHeight * static_cast<float>(lines.size())};
    for (const auto& line : lines)
        text.width = std::max(text.width, measure(*labelFont, line, fittedSize));
    const Size size{labelBox.width > 0 ? labelBox.width : text.width,
                    labelBox.height > 0 ? labelBox.height : text.height};
    // Vertical alignment counts from the top but y grows upwards, hence the 1 minus.
    const Point corner{share(horizontal), 1 - share(vertical)};
    // The same relative point of box and text is made to coincide: a text of 60 by 20 centred in
    // 100 by 50 starts at (20, 15).
    textRect = {size.at(corner) - text.at(corner), text};
    setContentSize(size);

    Point pen{0, textRect.maxY()};
    for (const auto& line : lines) {
        // Each line is aligned by its own width, not by that of the widest.
        pen.x = (size.width - measure(*labelFont, line, fittedSize)) * corner.x;
        for (std::size_t i = 0; i < line.size(); ++i) {
            pen.x += i > 0 ? labelFont->kerning(line[i - 1], line[i], fittedSize) : 0;
            // A space moves the pen but leaves nothing to draw.
            if (line[i] != U' ')
                glyphs.push_back({line[i], pen});
            pen.x += labelFont->advance(line[i], fittedSize);
        }
        pen.y -= lineHeight;
    }
}

void Label::draw(DrawList& list, const DrawState& state)
{
    // One test for the whole text saves going through the glyphs of a label that can't be shown.
    if (!list.canShow(state.transform.apply(textRect)))
        return;
    for (const auto& [character, pen] : glyphs)
        labelFont->draw(list, character, fittedSize, pen, state.transform, state.tint);
}

} // namespace engine
