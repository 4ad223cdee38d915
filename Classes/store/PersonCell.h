#pragma once

#include "ui/UIOverlayCell.h"

namespace aror {

// A wide row about another player: a photo frame with a line of text beside it.
class PersonCell : public UIOverlayCell {
public:
    static constexpr Size RowSize{480, 85};
    static constexpr Point PhotoPlace{43, 34};

    // Where a wide popup has its list of such rows.
    static Rect listFrame();

    void reset() override;

protected:
    void setTitle(std::string_view text);
};

// The green button of the friends' and the gifts' popups.
Ref<MenuItemSprite> captionButton(std::string_view caption, Callback action);

} // namespace aror
