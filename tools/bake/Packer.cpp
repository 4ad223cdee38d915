/*
 * Packs pictures onto one page by trying many page widths and keeping the cheapest layout. Each
 * trial works on its own copy of the cells, so one cannot disturb the next. Only the winner is
 * drawn.
 */
#include "Packer.h"

#include <algorithm>
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

// On each side of a picture; pasteExtruded() fills it with the repeated edge.
constexpr int margin = 1;

struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 1;
    int height = 1;

    // The area, with a slight dislike of long strips.
    int cost() const { return width * height + 16 * std::max(width, height); }
};

std::optional<Layout> layOut(std::vector<stbrp_rect> cells, int width)
{
    stbrp_context context;
    // With as many nodes as pixels across, the packer cannot run out of them.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, Image::largestSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())))
        return std::nullopt;

    Layout layout{std::move(cells)};
    for (const auto& cell : layout.cells) {
        // The page shrinks to what the cells really use, so a trial 512 wide may end up 470 wide.
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

} // namespace

std::optional<Page> pack(const std::vector<Image>& images)
{
    std::vector<stbrp_rect> cells;
    cells.reserve(images.size());
    // A picture of 10 by 20 takes a cell of 12 by 22.
    for (const auto& image : images)
        cells.push_back({.w = image.width() + 2 * margin, .h = image.height() + 2 * margin});

    std::optional<Layout> best;
    // A page of 64 by 64 costs 4096 + 1024 = 5120, and one of 32 by 128 costs 4096 + 2048 = 6144,
    // so the square wins. On a tie the narrower trial stays.
    for (int width = 32; width <= Image::largestSide; width += 32)
        if (auto layout = layOut(cells, width); layout && (!best || layout->cost() < best->cost()))
            best = std::move(layout);
    if (!best)
        return std::nullopt;

    Page page{Image(best->width, best->height)};
    for (size_t index = 0; index < images.size(); ++index) {
        const auto& image = images[index];
        // The packer gives the cells back in the order they came in, so one index fits both lists.
        const Box place{best->cells[index].x + margin, best->cells[index].y + margin, image.width(), image.height()};
        page.image.pasteExtruded(image, place.x, place.y);
        page.places.push_back(place);
    }
    return page;
}

} // namespace bake
