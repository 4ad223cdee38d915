/*
 * Draws the letters of every font style with cairo, packs them onto one shared page and writes a
 * text description for each font. Lettering::draw() adds a picture to a common list and returns a
 * Glyph with its index there. After packing, describe() uses that index to find the letter's place
 * on the page. So all styles must be drawn before the page is packed, and the page before anything
 * is written.
 */
#include "BitmapFont.h"

#include "Packer.h"

#include <array>
#include <cairo-ft.h>
#include <cmath>
#include <fmt/format.h>
#include <glib.h>
#include <memory>

namespace bake {
namespace {

constexpr auto pageName = "fonts.png";

// Measures are in pixels: left counts from the pen position, top from the upper edge of the line.
struct Glyph {
    char32_t character = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    size_t image = 0;
};

std::u32string characters()
{
    std::u32string all = U"\u2013\u2014\u2018\u2019\u201c\u201d\u2022\u2026\u20ac";
    // Takes Latin-1 without its control characters, 0x7f to 0x9f: 95 + 96 letters, and with the
    // nine above 200 in each font.
    for (char32_t character = ' '; character <= 0xff; ++character)
        if (character < 0x7f || character >= 0xa0)
            all += character;
    return all;
}

std::string utf8(char32_t character)
{
    std::array<char, 6> bytes{};
    // The length has to be passed on, as g_unichar_to_utf8() writes no terminating zero.
    return {bytes.data(), static_cast<size_t>(g_unichar_to_utf8(character, bytes.data()))};
}

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

// Draws the letters of one style at one scale.
class Lettering {
public:
    Lettering(const FontStyle& style, int pixelsPerPoint) : m_style(style), m_scale(pixelsPerPoint)
    {
        // The scaled font keeps its own hold on the face, so these helpers may go when the
        // constructor ends.
        const std::shared_ptr<FcPattern> pattern(
            FcPatternBuild(nullptr, FC_FILE, FcTypeString, style.face.c_str(), nullptr), FcPatternDestroy);
        const std::shared_ptr<cairo_font_face_t> face(cairo_ft_font_face_create_for_pattern(pattern.get()),
                                                      cairo_font_face_destroy);
        const std::shared_ptr<cairo_font_options_t> options(cairo_font_options_create(), cairo_font_options_destroy);
        // Without hinting, shapes and advances keep their true proportions instead of snapping to
        // whole pixels.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);

        cairo_matrix_t size;
        cairo_matrix_t identity;
        // The font matrix carries the whole scale and the other stays neutral, so text is measured
        // directly in pixels.
        cairo_matrix_init_scale(&size, style.size * m_scale, style.size * m_scale);
        cairo_matrix_init_identity(&identity);
        m_font = {cairo_scaled_font_create(face.get(), &size, &identity, options.get()), cairo_scaled_font_destroy};
    }

    int lineHeight() const { return rounded(m_style.lineHeight * m_scale); }
    // Centres the capitals in the line: at a line height of 40 and capitals of 20 the baseline is
    // at 30, with 10 free above and below. A positive raise moves it up.
    int baseline() const { return rounded((lineHeight() + capitalHeight()) / 2 - m_style.raise * m_scale); }

    Glyph draw(char32_t character, std::vector<Image>& images) const
    {
        const auto text = utf8(character);
        const auto extents = measure(text);
        // Leaves room for outline and shadow on each side, plus 2 pixels for rounding and soft
        // edges. An outline of 2 and a shadow of 1 at scale 2 give 3 * 2 + 2 = 8.
        const int margin = rounded((m_style.outline + m_style.shadow) * m_scale) + 2;
        const int left = rounded(extents.x_bearing) - margin;
        const int top = rounded(extents.y_bearing) - margin;
        const auto image = Image::drawn(rounded(extents.width) + 2 * margin, rounded(extents.height) + 2 * margin,
                                        [&](cairo_t* context) {
                                            // Moves the corner of the measured box to the corner
                                            // of the picture, as the letter is drawn around the
                                            // pen position.
                                            cairo_translate(context, -left, -top);
                                            paint(context, text);
                                        });

        // Cropping saves room on the page; what it cuts off at the left and top is added to the
        // offsets below.
        const auto kept = image.visibleBox();
        images.push_back(image.cropped(kept));
        // Half the spacing goes before the letter and all of it into the advance, so the other
        // half follows. With a baseline of 30, a top of -22 and 2 rows cropped, the letter starts
        // 10 below the line's top.
        return {character, left + kept.x + rounded(m_style.spacing * m_scale / 2), baseline() + top + kept.y,
                rounded(extents.x_advance + m_style.spacing * m_scale), images.size() - 1};
    }

private:
    // Cairo's y axis points down, so the bearing of a letter above the baseline is negative.
    double capitalHeight() const { return -measure("H").y_bearing; }

    cairo_text_extents_t measure(const std::string& text) const
    {
        cairo_text_extents_t extents;
        cairo_scaled_font_text_extents(m_font.get(), text.c_str(), &extents);
        return extents;
    }

    void paint(cairo_t* context, const std::string& text) const
    {
        const auto trace = [&](double y) {
            cairo_move_to(context, 0, y);
            cairo_text_path(context, text.c_str());
        };
        cairo_set_scaled_font(context, m_font.get());
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half inside the contour, so it needs twice the outline's width; the fill
        // later covers the inner half.
        cairo_set_line_width(context, 2 * m_style.outline * m_scale);
        cairo_set_source_rgb(context, m_style.ink.red, m_style.ink.green, m_style.ink.blue);
        // Shadow and letter join one path, so a single stroke inks both.
        trace(m_style.shadow * m_scale);
        trace(0);
        cairo_stroke(context);

        const std::shared_ptr<cairo_pattern_t> fill(cairo_pattern_create_linear(0, -capitalHeight(), 0, 0),
                                                    cairo_pattern_destroy);
        // The gradient runs from the top of the capitals to the baseline, and its first fifth
        // keeps the top colour.
        cairo_pattern_add_color_stop_rgb(fill.get(), 0.2, m_style.top.red, m_style.top.green, m_style.top.blue);
        cairo_pattern_add_color_stop_rgb(fill.get(), 1, m_style.bottom.red, m_style.bottom.green, m_style.bottom.blue);
        cairo_set_source(context, fill.get());
        // Stroking used up the path, so the letter is traced again for the fill.
        trace(0);
        cairo_fill(context);
    }

    // Only a reference, so the style must outlive this object.
    const FontStyle& m_style;
    double m_scale;
    std::shared_ptr<cairo_scaled_font_t> m_font;
};

struct Font {
    std::string name;
    int size = 0;
    int lineHeight = 0;
    int baseline = 0;
    std::vector<Glyph> glyphs;
};

std::string describe(const Font& font, const Page& page)
{
    auto text = fmt::format("info face=\"{}\" size={} unicode=1 padding=0,0,0,0 spacing=2,2\n"
                            "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n"
                            "page id=0 file=\"{}\"\n"
                            "chars count={}\n",
                            font.name, font.size, font.lineHeight, font.baseline, page.image.width(),
                            page.image.height(), pageName, font.glyphs.size());
    for (const auto& glyph : font.glyphs) {
        // Places are in the order of the pictures given to pack(), so the glyph's index fits both.
        const auto& place = page.places[glyph.image];
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
                        static_cast<int>(glyph.character), place.x, place.y, place.width, place.height, glyph.left,
                        glyph.top, glyph.advance);
    }
    return text;
}

} // namespace

// Returns false if the letters do not fit on one page or a file cannot be written; descriptions
// written before a failure stay in the folder.
bool bakeBitmapFonts(const std::vector<FontStyle>& styles, int pixelsPerPoint, const Path& folder)
{
    // One list for all styles, so that an index stays valid across fonts.
    std::vector<Image> images;
    std::vector<Font> fonts;
    for (const auto& style : styles) {
        const Lettering lettering(style, pixelsPerPoint);
        Font font{style.name, rounded(style.size * pixelsPerPoint), lettering.lineHeight(), lettering.baseline()};
        for (const auto character : characters())
            font.glyphs.push_back(lettering.draw(character, images));
        fonts.push_back(std::move(font));
    }

    const auto page = pack(images);
    if (!page)
        return fail(pageName, 0, "the bitmap fonts do not fit on one page");
    for (const auto& font : fonts)
        if (!writeFile(folder / font.name, describe(font, *page)))
            return false;
    return page->image.save(folder / pageName);
}

} // namespace bake
