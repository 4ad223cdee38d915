/*
 * Lists the pending gifts from its own copy, taken in init and again in refresh, and sends one
 * claim for them all. The answer comes back as an event: success closes the popup, while failure
 * lets the player claim again and offers a way out.
 */
#include "store/GiftsPopup.h"

#include "core/Events.h"
#include "platform/SocialManager.h"
#include "store/PersonCell.h"
#include "ui/ControlsManager.h"

namespace aror {

namespace {

class GiftCell : public PersonCell {
public:
    void setGift(const Value& gift)
    {
        reset();
        setTitle("Gift from " + gift["sender_alias"].text());
    }
};

} // namespace

void GiftsPopup::init()
{
    UIOverlay::init(OverlaySize::WideList);
    setTitleMessage("Gifts");
    gifts = SocialManager::sharedManager().getPendingGifts().values();
    table = addList<GiftCell>(
        PersonCell::listFrame(), PersonCell::RowSize, [this] { return static_cast<int>(gifts.size()); },
        [this](GiftCell& cell, int row) { cell.setGift(gifts[row]); });

    ControlsManager::defaultManager().registerControl(crossButton, "cid-hirepopup-close");
    crossButton->setVisible(false);
    claimButton =
        menu->add(captionButton("CLAIM", weakCall(this, &GiftsPopup::claimGifts)), screenCentre() + Point{0, 115});
    observe(Event::GiftsClaimed, &GiftsPopup::giftsClaimed);
    observe(Event::GiftsNotClaimed, &GiftsPopup::failedToClaimedGifts);
}

void GiftsPopup::refresh()
{
    const auto& pending = SocialManager::sharedManager().getPendingGifts();
    if (pending.empty())
        return hide();
    // The row count and the cells both read this list, so it must be replaced before the table
    // reloads.
    gifts = pending.values();
    table->reloadData();
}

void GiftsPopup::claimGifts()
{
    // Stays off until the failure event, so a second tap can't send the claim twice.
    claimButton->setEnabled(false);
    SocialManager::sharedManager().claimPendingGifts();
}

void GiftsPopup::failedToClaimedGifts()
{
    claimButton->setEnabled(true);
    revealCrossButton();
}

} // namespace aror
