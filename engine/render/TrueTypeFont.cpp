/*
 * Draws text from TrueType files through FreeType. A name is looked up in the font table and its
 * font is kept for later calls. Layout asks for line height, advance and kerning, which come from
 * the unscaled outlines. Drawing picks a pixel size, has the character rendered onto the shared
 * page if the current one lacks it, and adds a quad that shows that part of the page. Fonts notice
 * a new page by its number and render their characters again as they are needed.
 */
#include "engine/render/Font.h"
#include "engine/runtime/Assets.h"
#include "engine/runtime/Director.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <unordered_map>

namespace engine {
namespace {

// The page that the characters of every TrueType font and size are drawn onto as they are first needed, in shelves.
// A full page is left to whatever still draws from it, and a new one is begun.
class GlyphPage {
public:
    static constexpr int Side = 768;

    const Ref<Texture>& getTexture() const { return texture; }
    int getNumber() const { return number; }

    Rect add(const FT_Bitmap& bitmap)
    {
        // A clear pixel on every side keeps the edges smooth.
        const int width = static_cast<int>(bitmap.width) + 2;
        const int height = static_cast<int>(bitmap.rows) + 2;
        // This comes first, as it may move the place or begin another page with another texture.
        makeRoom(width, height);
        Image& image = texture->edit();
        for (int row = 0; row < height - 2; ++row) {
            for (int column = 0; column < width - 2; ++column) {
                // Rows lie `pitch` bytes apart, which can be more than the width.
                const std::uint8_t ink = bitmap.buffer[row * bitmap.pitch + column];
                // Ink in all four channels is white with its alpha multiplied in, ready to be
                // tinted by the colour of the quad.
                image.at(x + 1 + column, y + 1 + row) = {ink, ink, ink, ink};
            }
        }
        // A bitmap of 10 x 12 pixels takes up 12 x 14 here, border included, as fractions of the
        // page.
        const Rect region{Point{x, y} / Side, Size{width, height} / Side};
        x += width;
        shelfHeight = std::max(shelfHeight, height);
        return region;
    }

private:
    void makeRoom(int width, int height)
    {
        // With x at 760, a width of 12 would end at 772, beyond 768, so a new shelf begins above
        // the tallest character of this one.
        if (x + width > Side) {
            y += shelfHeight;
            x = shelfHeight = 0;
        }
        if (!texture || y + height > Side) {
            texture = Texture::fromImage(Image::filled(Side, Side, {0, 0, 0, 0}));
            x = y = shelfHeight = 0;
            ++number;
        }
    }

    Ref<Texture> texture;
    // Becomes 1 with the first page, so the -1 of a new Glyph matches no page.
    int number = 0;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
};

// Measured from the outlines, so that a layout is the same on every screen; drawn for the screen's real pixels.
class TrueTypeFont : public Font {
public:
    bool init(std::string fileContent, float scale)
    {
        // One library serves the fonts of the whole program and is set up by the first of them.
        static FT_Library library = nullptr;
        file = std::move(fileContent);
        sizeFactor = scale;
        FT_Face opened = nullptr;
        if ((!library && FT_Init_FreeType(&library) != 0) ||
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0, &opened) !=
                0)
            return false;
        face.reset(opened, FT_Done_Face);
        // A face that has bitmaps but no outlines is refused, as the measuring relies on outlines.
        return FT_IS_SCALABLE(face);
    }

    // The descender is negative below the baseline: 800 and -200 in an em of 1000 units make a
    // line of 20 points at size 20 and factor 1.
    float lineHeight(float size) const override { return inPoints(face->ascender - face->descender, size); }

    float advance(char32_t character, float size) override
    {
        // Kept in font units, so one entry serves every size.
        const auto [known, isNew] = advances.try_emplace(character, 0);
        if (isNew)
            FT_Get_Advance(face.get(), indexOf(character), FT_LOAD_NO_SCALE, &known->second);
        return inPoints(known->second, size);
    }

    float kerning(char32_t first, char32_t second, float size) override
    {
        FT_Vector offset{};
        if (FT_HAS_KERNING(face))
            FT_Get_Kerning(face.get(), indexOf(first), indexOf(second), FT_KERNING_UNSCALED, &offset);
        return inPoints(offset.x, size);
    }

    void draw(DrawList& list, char32_t character, float size, Point pen, const Transform& transform,
              Color color) override
    {
        constexpr int MostPixels = 200;
        const float em = size * sizeFactor;
        const float pixelsPerPoint = std::max(director().getViewport().size.height / screenHeight(), 1.f);
        // The size is limited and the quad makes up the difference: an em of 150 points at 2
        // pixels a point would need 300 pixels, but is rendered at 200 and drawn at a scale of
        // 0.75.
        const int pixels = std::clamp(clampToInt(em * pixelsPerPoint + 0.5), 4, MostPixels);
        // Must come before getTexture() below, since it may begin a new page.
        const Glyph& glyph = glyphFor(character, pixels);
        const float scale = em / static_cast<float>(pixels);
        // The pen is at the top of the line, and the baseline lies one ascender below it.
        const Point baseline = pen - Point{0, inPoints(face->ascender, size)};
        list.addQuad(singleton<GlyphPage>().getTexture(), glyph.region,
                     {baseline + glyph.box.origin * scale, glyph.box.size * scale}, transform, color);
    }

private:
    struct Glyph {
        int page = -1;
        Rect region;
        // In pixels from the pen on the baseline.
        Rect box;
    };

    FT_UInt indexOf(char32_t character) const { return FT_Get_Char_Index(face.get(), character); }

    float inPoints(long units, float size) const
    {
        return static_cast<float>(units) * size * sizeFactor / static_cast<float>(face->units_per_EM);
    }

    const Glyph& glyphFor(char32_t character, int pixels)
    {
        auto& page = singleton<GlyphPage>();
        // The pixel size fills the upper 32 bits and the character the lower, so sizes don't share
        // an entry.
        Glyph& glyph = glyphs[static_cast<std::uint64_t>(pixels) << 32 | character];
        if (glyph.page == page.getNumber())
            return glyph;
        // FreeType renders into this one slot of the face, so the reference shows the bitmap once
        // the calls below succeed.
        const FT_GlyphSlotRec& slot = *face->glyph;
        if (FT_Set_Pixel_Sizes(face.get(), 0, pixels) == 0 &&
            FT_Load_Char(face.get(), character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
            std::max(slot.bitmap.width, slot.bitmap.rows) < GlyphPage::Side / 2) {
            glyph.region = page.add(slot.bitmap);
            const Size size = glyph.region.size * GlyphPage::Side;
            // The border moves the box out by a pixel: left 2, top 30 and a bitmap of 20 x 28 give
            // a box of 22 x 30 from (1, 1).
            glyph.box = {{slot.bitmap_left - 1, static_cast<float>(slot.bitmap_top + 1) - size.height}, size};
        }
        // Read after add(), which may have raised it. A character that failed is marked too, and
        // is tried again when another page begins.
        glyph.page = page.getNumber();
        return glyph;
    }

    // Declared before the face, which reads from these bytes and so has to be destroyed first.
    std::string file;
    Ref<FT_FaceRec> face;
    float sizeFactor = 1;
    std::unordered_map<char32_t, FT_Fixed> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

// An entry of the table is a file name, or a dictionary of "file" and "scale".
Ref<TrueTypeFont> load(std::string_view name)
{
    const Value table = assets().readPropertyList("fonts.plist");
    const Value& entry = table[table.has(name) ? name : "fallback"];
    const std::string& file = entry.isText() ? entry.text() : entry["file"].text();
    if (file.empty()) {
        assets().reportMissing("fonts.plist", fmt::format("has no file for \"{}\"", name));
        return nullptr;
    }
    const float scale = entry["scale"].toFloat();
    // An absent file arrives as empty content. read() has reported it by then, so the report below
    // isn't logged a second time.
    auto font = make<TrueTypeFont>(assets().read(file).value_or(""), scale > 0 ? scale : 1);
    if (!font)
        assets().reportMissing(file, "is not a TrueType font");
    return font;
}

} // namespace

Ref<Font> Font::trueType(std::string_view name)
{
    constexpr std::string_view Ending = ".ttf";
    if (name.ends_with(Ending))
        name.remove_suffix(Ending.size());
    auto& fonts = singleton<Dictionary<Ref<TrueTypeFont>>>();
    // A failed load is stored as well, so the table isn't read again for that name.
    if (!fonts.contains(name))
        fonts.set(std::string(name), load(name));
    return fonts.get(name);
}

} // namespace engine
