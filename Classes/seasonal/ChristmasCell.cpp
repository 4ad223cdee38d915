/*
 * Fills a row of the tree's popup from one decoration. setupView() calls reset() before it adds
 * anything, so the tray has its size by then and nothing is carried over from the row's earlier
 * setup.
 */
#include "seasonal/ChristmasCell.h"

#include "seasonal/ChristmasTreeDecoration.h"

namespace aror {

void ChristmasCell::reset()
{
    TreeCell::reset();
    tray->stretchTo({298, 90});
    clipToTray = true;
}

void ChristmasCell::setupView(const ChristmasTreeDecoration& decoration, Callback buy)
{
    reset();
    addThumbnail(decoration.getThumbnailImage(), {43, 44}, 176.4f);
    addTitle(decoration.getTitle(), {97, 68}, 125);
    addDescription(decoration.getDescription(), {97, 58}, 117);

    contentLayer->add(Sprite::create("ui-hud-top-candy-icon.png"), {235, 58});
    contentLayer->add(bodyTitleText(std::to_string(decoration.getPrice())), {260, 52});
    contentLayer->add(Sprite::create(ElixirIcon), {252, 76})->setScale(0.65f);
    // An increment of 5 reads "+5/m".
    contentLayer->add(bodyTitleText(fmt::format("+{}/m", decoration.getElixirIncrement())), {270, 76})->setScale(0.7f);
    // A bought decoration keeps its button in view, but disabled.
    addButton("Buy", {250, 30}, std::move(buy))->setEnabled(!decoration.getBought());
}

} // namespace aror
