/*
 * Lays pictures out in a grid, each shrunk to half its size by averaging blocks of two by two
 * pixels. The cells take their size from the first picture, so the rest must match it.
 */
#include "ContactSheet.h"

namespace aror {
namespace {

constexpr int Columns = 3;
constexpr int Gutter = 6;

// Of the four pixels from that one rightwards and down.
Color averageAt(const Image& picture, int x, int y)
{
    const Color* upper = &picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
    const Color* lower = upper + picture.width;
    const auto mean = [&](std::uint8_t Color::*channel) {
        return static_cast<std::uint8_t>(
            (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel) / 4);
    };
    return {mean(&Color::r), mean(&Color::g), mean(&Color::b)};
}

void pasteHalved(Image& sheet, const Image& picture, int left, int top)
{
    // With an odd width or height the division drops the last column or row, which keeps
    // averageAt, reading one pixel further each way, inside the picture.
    for (int y = 0; y < picture.height / 2; ++y)
        for (int x = 0; x < picture.width / 2; ++x)
            sheet.at(left + x, top + y) = averageAt(picture, 2 * x, 2 * y);
}

} // namespace

Image contactSheet(const std::vector<Image>& pictures)
{
    const int count = static_cast<int>(pictures.size());
    const int across = (count ? pictures[0].width / 2 : 0) + Gutter;
    const int down = (count ? pictures[0].height / 2 : 0) + Gutter;
    // Rounds up: 7 pictures give (7 + 2) / 3 = 3 rows, and none give 0, which leaves a sheet one
    // gutter high.
    const int rows = (count + Columns - 1) / Columns;
    Image sheet = Image::filled(Gutter + Columns * across, Gutter + rows * down, Color::White);
    for (int place = 0; place < count; ++place)
        pasteHalved(sheet, pictures[place], Gutter + place % Columns * across, Gutter + place / Columns * down);
    return sheet;
}

} // namespace aror
