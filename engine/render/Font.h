#pragma once

#include "engine/render/DrawList.h"

namespace engine {

// Measures and draws characters. Every length is in points, at the font size given.
class Font {
public:
    // Both are cached by name, and answer nothing (with a report) for a font that can't be read. TrueType names go
    // through the table in "fonts.plist".
    static Ref<Font> bitmap(std::string_view file);
    static Ref<Font> trueType(std::string_view name);

    virtual ~Font() = default;

    // The size that a bitmap font was drawn for.
    virtual float naturalSize() const { return 0; }
    virtual float lineHeight(float size) const = 0;
    virtual float advance(char32_t character, float size) = 0;
    virtual float kerning(char32_t first, char32_t second, float size) = 0;
    // `pen` is on the top edge of the line.
    virtual void draw(DrawList& list, char32_t character, float size, Point pen, const Transform& transform,
                      Color color) = 0;
};

} // namespace engine
