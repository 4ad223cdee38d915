#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Font;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

// A UTF-8 text, anchored at its centre and white until it is given a colour. Its size is right as soon as anything
// about it is set.
class Label : public Node {
public:
    // In a bitmap font (".fnt"). Lines wrap at `wrapWidth` unless that is 0; the label is as large as its text.
    static Ref<Label> bitmap(std::string_view text, std::string_view font, float wrapWidth = 0,
                             Align align = Align::Left);
    // In a TrueType font, named with or without ".ttf".
    static Ref<Label> trueType(std::string_view text, std::string_view font, float fontSize, Size box = {},
                               Align align = Align::Centre, VerticalAlign verticalAlign = VerticalAlign::Top);
    Label() { setAnchor(Anchor::Centre); }

    const std::string& getText() const { return labelText; }
    void setText(std::string_view text);

    // Lines wrap at the box's width, and the label takes the box's size; a side of 0 follows the text. Text too tall
    // for the box is set smaller.
    void setBox(Size size);
    void setWrapWidth(float wrapWidth);
    void setAlign(Align align);
    void setVerticalAlign(VerticalAlign align);
    // For TrueType labels.
    void setFontSize(float size);
    float getFontSize() const { return labelFontSize; }

    // Where the text itself stands, in the label's coordinates.
    Rect getTextRect() const { return textRect; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct PlacedGlyph {
        char32_t character;
        Point pen;
    };

    std::vector<std::u32string> fitLines();
    void layOut();

    Ref<Font> labelFont;
    std::string labelText;
    float labelFontSize = 0;
    float fittedSize = 0;
    Size labelBox;
    float labelWrapWidth = 0;
    Align horizontal = Align::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    std::vector<PlacedGlyph> glyphs;
    Rect textRect;
};

} // namespace engine
