#pragma once

#include "Prelude.h"

#include <deque>
#include <set>

namespace aror {

class CharacterDialogOverlay;
class Region;
class UIOverlay;

// The open popups, each above the last and ahead of it for touches, with the dimming beneath the top one. A character
// dialogue has the screen to itself: while one runs, popups are held back and further dialogues wait their turn.
//
// It stands apart from the HUD, which shows it, so that the alerts of the loading and blocking screens can be built
// before there is one.
class PopupStack : public Layer {
public:
    // How dark the dimming beneath the top popup is.
    static constexpr std::uint8_t DimmedOpacity = 170;

    static PopupStack& shared();
    void init();

    void push(const Ref<UIOverlay>& popup);
    // Ends the popup, wherever it is; only one that was open changes the stack.
    void close(const Ref<UIOverlay>& popup);
    // Ends the open popups at once, without their on-close callbacks. Those held back stay so.
    void closeAll();
    void refreshAll();
    void payOutstandingRewards();
    void showDialog(const Ref<CharacterDialogOverlay>& dialog);

    int getNextPriority() const;
    // Bottom first.
    const std::vector<Ref<UIOverlay>>& getPopups() const { return popups; }
    const Ref<CharacterDialogOverlay>& getCurrentDialog() const { return currentDialog; }
    // Neither a popup nor a dialogue is up.
    bool isIdle() const { return popups.empty() && !currentDialog; }
    const Ref<ColorLayer>& getDimming() const { return dimming; }
    // Not a child of the stack: the HUD shows it lower down.
    const Ref<Layer>& getDialogueLayer() const { return dialogueLayer; }

private:
    void restack();
    void fadeDimming(bool dark);
    void updateWorld();
    void holdBackOpenPopups();
    void releaseHeldPopup();
    void startDialog(const Ref<CharacterDialogOverlay>& dialog);
    void dialogFinished(CharacterDialogOverlay& dialog);

    std::vector<Ref<UIOverlay>> popups;
    // Oldest first.
    std::vector<Ref<UIOverlay>> heldBack;
    Ref<CharacterDialogOverlay> currentDialog;
    std::deque<Ref<CharacterDialogOverlay>> waitingDialogs;
    Ref<ColorLayer> dimming;
    Ref<Layer> dialogueLayer;
    bool dimmed = false;
    // A popup can switch regions, so more than one may be waiting to wake.
    std::set<Region*> inactiveRegions;
};

} // namespace aror
