/*
 * Reads a bitmap font's description line by line and draws its characters as quads cut from one
 * page. The "common" line gives the line height and the "page" line loads the texture; characters
 * and kernings are skipped until both are known, because their numbers are divided by them.
 * Lengths are stored as fractions of the line height, so measuring and drawing just multiply by
 * the font size. Font::bitmap() shares one font among all callers that name the same file.
 */
#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Assets.h"
#include "engine/runtime/Director.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

// The key=value pairs of one line of a ".fnt" file.
Value readFields(std::string_view line)
{
    Value fields;
    for (std::string word : split(line, ' ')) {
        // The word file="a.png" becomes the member file with the text a.png. Words without an
        // equals sign, such as the leading "char", are dropped below.
        std::erase_if(word, [](char character) { return character == '"' || character == '\r'; });
        if (const auto equals = word.find('='); equals != word.npos)
            fields.set(word.substr(0, equals), word.substr(equals + 1));
    }
    return fields;
}

// A font whose characters are pictures on one page. Its size is its line height, and its lengths are kept in lines.
class BitmapFont : public Font {
public:
    bool init(std::string_view description)
    {
        for (const std::string& line : split(description, '\n')) {
            const Value fields = readFields(line);
            // The space at the end of these prefixes matters: it keeps a line that starts with
            // "chars" or "kernings" from being read as a character or a pair.
            if (line.starts_with("common "))
                linePixels = fields["lineHeight"].toFloat();
            else if (line.starts_with("page "))
                page = textureCache().load(fields["file"].text());
            else if (line.starts_with("char ") && isUsable())
                addGlyph(fields);
            else if (line.starts_with("kerning ") && isUsable())
                kernings[{fields["first"].toInt(), fields["second"].toInt()}] = fields["amount"].toFloat() / linePixels;
        }
        return !glyphs.empty();
    }

    float naturalSize() const override { return linePixels / contentScale; }
    float lineHeight(float size) const override { return size; }
    float advance(char32_t character, float size) override { return glyphFor(character).advance * size; }

    float kerning(char32_t first, char32_t second, float size) override
    {
        const auto pair = kernings.find({first, second});
        return pair == kernings.end() ? 0 : pair->second * size;
    }

    void draw(DrawList& list, char32_t character, float size, Point pen, const Transform& transform,
              Color color) override
    {
        const Glyph& glyph = glyphFor(character);
        list.addQuad(page, glyph.region, {pen + glyph.box.origin * size, glyph.box.size * size}, transform, color);
    }

private:
    struct Glyph {
        Rect region;
        Rect box;
        float advance = 0;
    };

    bool isUsable() const { return page && linePixels > 0; }

    void addGlyph(const Value& fields)
    {
        const auto number = [&](const char* key) { return fields[key].toFloat(); };
        const Size size{number("width"), number("height")};
        const Size sheet{page->getWidth(), page->getHeight()};
        // The region is in fractions of the page, counted from its top. The box is relative to the
        // pen on the line's top edge, with y upwards, hence the minus signs: with a line height of
        // 40, a yoffset of 4 and a height of 20, it starts at (-4 - 20) / 40 = -0.6 and is 0.5
        // high, so it ends at -0.1.
        glyphs[fields["id"].toInt()] = {
            {{number("x") / sheet.width, number("y") / sheet.height},
             {size.width / sheet.width, size.height / sheet.height}},
            {Point{number("xoffset"), -number("yoffset") - size.height} / linePixels, size / linePixels},
            number("xadvance") / linePixels};
    }

    const Glyph& glyphFor(char32_t character)
    {
        // Unknown characters show as a question mark. If the font has none, the lookup adds a
        // blank glyph with no advance, so there is still something to refer to.
        const auto glyph = glyphs.find(character);
        return glyph == glyphs.end() ? glyphs[U'?'] : glyph->second;
    }

    float contentScale = director().getContentScale();
    float linePixels = 0;
    Ref<Texture> page;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

} // namespace

Ref<Font> Font::bitmap(std::string_view file)
{
    auto& fonts = singleton<Dictionary<Ref<BitmapFont>>>();
    // The outcome is stored under the file's name, so a later call doesn't read the file again. A
    // file that can't be read counts as an empty description, which has no glyphs and makes init()
    // fail.
    if (!fonts.contains(file))
        fonts.set(std::string(file), make<BitmapFont>(assets().read(file).value_or("")));
    if (!fonts.get(file))
        assets().reportMissing(file, "is not a bitmap font");
    return fonts.get(file);
}

} // namespace engine
