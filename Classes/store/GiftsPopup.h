#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// Lists the gifts that wait, with one button that claims them all. It can be closed only after a claim has failed.
class GiftsPopup : public UIOverlay {
public:
    static Ref<GiftsPopup> create() { return make<GiftsPopup>(); }
    void init();

    // Closes when no gift waits any more.
    void refresh() override;

private:
    void claimGifts();
    void giftsClaimed() { hide(); }
    void failedToClaimedGifts();

    std::vector<Value> gifts;
    Ref<TableView> table;
    Ref<MenuItem> claimButton;
};

} // namespace aror
