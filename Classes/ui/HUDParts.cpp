/*
 * Passes calls on the HUD to the part that does the work, so that callers need to know only the
 * HUD. Popups and dialogues go to the shared PopupStack, gains to CounterAnimations, and the rest
 * to the top bar, the trays, the ticker and the purchase desk that the HUD holds. Of those held
 * parts only the seasonal tray may be absent; the others are used unchecked and must exist before
 * the first call.
 */
#include "ui/HUD.h"

#include "ui/CounterAnimations.h"
#include "ui/NewsTicker.h"
#include "ui/ObjectivesButton.h"
#include "ui/PopupStack.h"
#include "ui/PurchaseDesk.h"
#include "ui/SeasonalTray.h"
#include "ui/StatusTray.h"
#include "ui/TopBar.h"

namespace aror {

// The HUD's operations that one of its parts carries out.

void HUD::overlayNeedsDisplay(const Ref<UIOverlay>& popup)
{
    PopupStack::shared().push(popup);
}

void HUD::overlayClosed(const Ref<UIOverlay>& popup)
{
    PopupStack::shared().close(popup);
}

void HUD::closeAllOverlays()
{
    PopupStack::shared().closeAll();
}

void HUD::refreshOverlays()
{
    PopupStack::shared().refreshAll();
}

void HUD::payOutstandingRewards()
{
    PopupStack::shared().payOutstandingRewards();
}

int HUD::getTouchPriorityForOverlay() const
{
    return PopupStack::shared().getNextPriority();
}

const std::vector<Ref<UIOverlay>>& HUD::getOverLayArray() const
{
    // This is a reference and not a copy. Copy the list before a loop that opens or closes popups,
    // since that may change it during the loop.
    return PopupStack::shared().getPopups();
}

const Ref<ColorLayer>& HUD::getOverlayBg() const
{
    return PopupStack::shared().getDimming();
}

void HUD::showDialog(const Ref<CharacterDialogOverlay>& dialog)
{
    PopupStack::shared().showDialog(dialog);
}

const Ref<CharacterDialogOverlay>& HUD::getCurrentDialog() const
{
    // Also a reference, so a caller that needs the dialogue after another one is shown should keep
    // a Ref of its own.
    return PopupStack::shared().getCurrentDialog();
}

void HUD::refreshWalletLabel()
{
    topBar->refreshWalletLabel();
    // The seasonal tray is refreshed along with the wallet, but only while there is one.
    if (seasonalTray)
        seasonalTray->refresh();
}

void HUD::refreshXP()
{
    topBar->refreshXP();
}

void HUD::refreshBuildingLabel()
{
    topBar->refreshBuildingLabel();
}

void HUD::refreshResidenceSlotsLabel()
{
    topBar->refreshResidenceSlotsLabel();
}

void HUD::addCoins(int amount, Point from)
{
    CounterAnimations::addCoins(amount, from);
}

void HUD::addXP(int amount, Point from)
{
    CounterAnimations::addXP(amount, from);
}

void HUD::addCandyBars(int amount, Point from)
{
    CounterAnimations::addCandyBars(amount, from);
}

void HUD::addPotions(int amount, Point from)
{
    CounterAnimations::addPotions(amount, from);
}

void HUD::refreshIdleBusinesses()
{
    statusTray->refreshIdleBusinesses();
}

void HUD::refreshStockedBusinesses()
{
    statusTray->refreshStockedBusinesses();
}

void HUD::refreshNewWorker()
{
    statusTray->refreshNewWorker();
}

void HUD::refreshMissions()
{
    statusTray->refreshMissions();
}

void HUD::refreshObjectives()
{
    // The objectives button belongs to the status tray, so the tray must be there for this and for
    // both twiddle calls.
    statusTray->getObjectivesButton().refresh();
}

void HUD::twiddleObjectivesButton()
{
    statusTray->getObjectivesButton().twiddle();
}

void HUD::untwiddleObjectivesButton()
{
    statusTray->getObjectivesButton().untwiddle();
}

void HUD::scheduleNewsTicker(const std::string& text, float interval, int repeat, float delay, Callback onStart,
                             Callback onEnd)
{
    // Both callbacks are moved into the ticker, and the HUD keeps no copy of them.
    ticker->arm(text, interval, repeat, delay, std::move(onStart), std::move(onEnd));
}

void HUD::unscheduleNewsTicker()
{
    ticker->disarm();
}

void HUD::setNewsTickerText(const std::string& text)
{
    ticker->setText(text);
}

void HUD::showTicker()
{
    ticker->show();
}

void HUD::hideTicker()
{
    // Changes only the visibility and does not disarm the ticker; unscheduleNewsTicker is the call
    // for that.
    ticker->setVisible(false);
}

void HUD::loadproducts()
{
    purchases->loadproducts();
}

void HUD::buyProduct(const std::string& productId)
{
    purchases->buyProduct(productId);
}

void HUD::buyDeal(const Value& deal)
{
    purchases->buyDeal(deal);
}

const std::string& HUD::getProductRequested() const
{
    return purchases->getProductRequested();
}

void HUD::productsLoaded()
{
    purchases->productsLoaded();
}

void HUD::productPurchased(const std::string&)
{
    // The product id is not passed on, so the purchase desk has to go by what it already holds.
    // The same is true of a failed purchase.
    purchases->productPurchased();
}

void HUD::productPurchaseFailed(const std::string&)
{
    purchases->productPurchaseFailed();
}

} // namespace aror
