#pragma once

#include "Prelude.h"
#include "platform/IAPDelegate.h"

namespace aror {

class CharacterDialogOverlay;
class DialogueOverlay;
class IconTray;
class NewsTicker;
class PurchaseDesk;
class SeasonalTray;
class SocialEntries;
class StatusTray;
class StoreTray;
class TopBar;
class UIOverlay;
class WorldBlockLayer;

// The heads-up display: the one layer over the map, and the rest of the game's way to reach the screen. It slides its
// trays in and out and answers its own touches; everything else it hands to its parts.
class HUD : public Layer, public IAPDelegate {
public:
    static HUD& commonHUD();
    void init();

    // Popups and character dialogues; see PopupStack

    void overlayNeedsDisplay(const Ref<UIOverlay>& popup);
    void overlayClosed(const Ref<UIOverlay>& popup);
    void closeAllOverlays();
    void refreshOverlays();
    // Has every popup, open or held back, credit what it owes. For the moment before a save that may be the last.
    void payOutstandingRewards();
    int getTouchPriorityForOverlay() const;
    int getTouchPriorityForOverlayMenu() const { return getTouchPriorityForOverlay() - 1; }
    // The open popups, bottom first.
    const std::vector<Ref<UIOverlay>>& getOverLayArray() const;
    const Ref<ColorLayer>& getOverlayBg() const;
    void showDialog(const Ref<CharacterDialogOverlay>& dialog);
    const Ref<CharacterDialogOverlay>& getCurrentDialog() const;

    // Plays a dialogue of the "dialogs" document in dialogue boxes.
    void showDialogue(const std::string& key, bool hidesHUD);
    void finishedDialgoue();

    // The popup, dialogue or clipping that has the player's attention; null when there is none.
    Node* getFrontScreen() const;
    // Whether anything lies over the trays, so that they must leave touches alone.
    bool isCovered() const;
    void blockAllTouches();
    void unblockAllTouches();

    // Trays

    void showHUD(bool = true);
    void hideHUD(bool = true);
    // Slides the trays in, unless a popup or a character dialogue is up.
    void restoreTrays();
    void showTopHUD();
    void hideTopHUD();
    void showLeftHUD();
    void showRightHUD();
    void completeHideLeftHUD();
    void completeHideRightHUD();
    // The side trays have no half-hidden rest any more: these two slide them in.
    void hideLeftHUD() { showLeftHUD(); }
    void hideRightHUD() { showRightHUD(); }
    void leftBarSliderCallback() { showLeftHUD(); }
    void bottomBarSliderCallback() { showRightHUD(); }
    void showChristmasLayer();
    void hideChristmasLayer();
    // Holds the seasonal tray; invisible until the event starts.
    const Ref<Layer>& getChristmasTray() const { return seasonalContainer; }
    // The side trays are for players above level 1.
    void updateTrayButtons();
    void updateHUDForCurrentWorldType();

    // The arrows at the screen's sides while the player drives.
    void transportSelected();
    void transportUnselected();
    void beingTutorial();
    Ref<IconTray> getActiveTray() const { return activeTray.lock(); }
    void setActiveTray(const Ref<IconTray>& tray) { activeTray = tray; }

    // Counters; see TopBar and CounterAnimations. A gain from (0, 0) has no place, so nothing flies.

    void refreshWalletLabel();
    void refreshXP();
    void refreshBuildingLabel();
    void refreshResidenceSlotsLabel();
    void addCoins(int amount, Point from);
    void addXP(int amount, Point from);
    void addCandyBars(int amount, Point from);
    void addPotions(int amount, Point from);
    TopBar& getTopBar() const { return *topBar; }

    // Status buttons; see StatusTray

    void refreshIdleBusinesses();
    void refreshStockedBusinesses();
    void refreshNewWorker();
    void refreshMissions();
    void refreshObjectives();
    void twiddleObjectivesButton();
    void untwiddleObjectivesButton();
    int getStatusButtonPressedIndex() const { return statusButtonPressedIndex; }
    void setStatusButtonPressedIndex(int index) { statusButtonPressedIndex = index; }
    StatusTray& getStatusTray() const { return *statusTray; }

    // News ticker; see NewsTicker

    void scheduleNewsTicker(const std::string& text, float interval, int repeat, float delay, Callback onStart,
                            Callback onEnd);
    void unscheduleNewsTicker();
    void setNewsTickerText(const std::string& text);
    void showTicker();
    void hideTicker();

    // Panels

    void showStore();
    // These two close every popup and open the store on its treasure page, and on its sharing page.
    void showShop();
    void getFreeGems();
    void showSettings();
    void showMap();
    void showWorkers();
    void showObjectives();
    void showElectionResults();
    void christmasCallback();
    void showFriends();
    void showGifts();
    SocialEntries& getSocialEntries() const { return *socialEntries; }

    // Purchases; see PurchaseDesk

    void loadproducts();
    void buyProduct(const std::string& productId);
    void buyDeal(const Value& deal);
    // Empty while no purchase runs.
    const std::string& getProductRequested() const;
    void productsLoaded() override;
    void productPurchased(const std::string& productId) override;
    void productPurchaseFailed(const std::string& productId) override;
    void productTransactionCompleted(const std::string&) override {}
    void transactionsRestored(int) override {}
    void didVerifyPurchase() override {}
    void didFailToVerifyPurchase(const std::string&) override {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    enum class TouchTarget { None, Dialogue, Ticker, TopBar };

    TouchTarget targetOf(const Touch& touch) const;
    void addTransportArrow(int tag, float startX, float slide);
    void createChristmasContent();
    void refreshEverything();

    Ref<WorldBlockLayer> blockLayer;
    Ref<TopBar> topBar;
    Ref<StatusTray> statusTray;
    Ref<StoreTray> storeTray;
    Ref<Layer> seasonalContainer;
    Ref<SeasonalTray> seasonalTray;
    Ref<NewsTicker> ticker;
    Ref<PurchaseDesk> purchases;
    Ref<SocialEntries> socialEntries;
    Weak<DialogueOverlay> currentOverlay;
    Weak<IconTray> activeTray;
    TouchTarget touched = TouchTarget::None;
    int statusButtonPressedIndex = -1;
};

} // namespace aror
