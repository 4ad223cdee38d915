#pragma once

#include "ui/HUDButton.h"
#include "ui/UIOverlayCell.h"

namespace aror {

// The pieces that the rows of the Christmas tree's popups are made of.
class TreeCell : public UIOverlayCell {
public:
    // Leaves the tab, from the row's left edge, and an empty menu at the origin.
    void reset() override;

protected:
    static constexpr std::string_view ElixirIcon = "ui-hud-top-elixer-icon.png";

    // The picture in its window. The window's frame is as large as a row, so it has a place of its own.
    void addThumbnail(const std::string& picture, Point place, float frameX);
    void addTitle(std::string_view text, Point left, float maxWidth);
    void addDescription(std::string_view text, Point topLeft, float boxWidth);
    Ref<HUDButton> addButton(std::string_view text, Point place, Callback action);
};

} // namespace aror
