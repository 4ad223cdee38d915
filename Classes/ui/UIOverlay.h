#pragma once

#include "ui/CustomMenu.h"
#include "ui/HUDButton.h"
#include "ui/Style.h"
#include "ui/UIOverlayCell.h"

namespace aror {

enum class OverlaySize { Alert, List, WideList };

// The base of every popup: a framed window with a title and a close button, which swallows all touches below it and
// grows from the middle of the screen. A subclass calls init(), fills `container` (whose coordinates are the screen's)
// and `menu`, and is handed to HUD::overlayNeedsDisplay.
//
// The stack moves a popup's touch priority, and that of everything in it, as other popups come and go: take priorities
// from getMenuPriority() at the moment they are needed.
class UIOverlay : public Layer {
public:
    static constexpr double ScaleTime = 0.25;

    void init(OverlaySize size);

    // Runs again whenever the popup returns after a dialogue has held it back.
    virtual void show();
    // Closes because its job is done. A closing popup takes no presses and ignores further requests to close.
    virtual void hide();
    // Closes because the player asked: the on-close callback runs afterwards.
    virtual void hideclose();
    // Leaves the stack and the scene at once.
    virtual void remove();
    // The game has changed under the popup.
    virtual void refresh() {}
    // Credits what the popup owes the player, if it has not yet. Runs when the popup ends and before the game is saved
    // on the way to the background.
    virtual void payOutstandingReward() {}
    // Whether it stays visible under a larger popup.
    virtual bool staysVisibleBeneath() const { return false; }

    void setTitleMessage(std::string_view text);
    void setOnClose(Callback callback) { onClose = std::move(callback); }
    void setSoundFx(std::string_view sound) { soundFx = sound; }

    int getTouchIndex() const { return getTouchPriority(); }
    // Moves the priorities of everything in the popup along.
    void setTouchIndex(int priority);
    // For the popup's menus, lists and rows.
    int getMenuPriority() const { return getTouchIndex() - 1; }

    OverlaySize getOverlaySize() const { return overlaySize; }
    const Ref<Node>& getContainer() const { return container; }
    const Ref<HUDButton>& getCrossButton() const { return crossButton; }
    bool getShowCloseButtonPointerOnRefresh() const { return showCloseButtonPointerOnRefresh; }
    void setShowCloseButtonPointerOnRefresh(bool shows) { showCloseButtonPointerOnRefresh = shows; }

    bool isClosing() const { return closing; }
    bool hasEnded() const { return ended; }
    // Takes the popup off the scene for good. For the stack; others call remove().
    void discard();

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    // Runs exactly once, however the popup ends: closed, removed or swept away by closeAllOverlays. Being held back by
    // a dialogue is no end.
    virtual void onEnded() {}

    // In place of init(), for a popup that builds its own frame: only the priority and an empty container at scale 1.
    void initWithoutFrame();
    // The touch side of show(), and of closing; beginClosing() answers false when the popup is closing already.
    void startTakingTouches();
    bool beginClosing();
    // Shrinks away and goes deaf, but stays on the stack until show() brings it back.
    void scaleOut();
    // hideclose() without its analytics event.
    void closeAndTell();

    // Makes the frame that wide, for rows that need it. The close button goes along with its corner.
    void widenFrame(float frameWidth);
    // The text of an alert, in the box between its title and its buttons.
    void addAlertText(std::string_view text, Color color);
    // Shows a close button that was hidden, with a little jump.
    void revealCrossButton();

    // Adds a filled list to the container; `frame` starts at its lower-left corner. Rows are made with
    // Cell::init(menuPriority), reused, and handed to `fillRow` with their overlay and priority set:
    //     table = addList<ItemCell>(frame, {300, 57}, [this] { return count(); },
    //                               [this](ItemCell& cell, int row) { cell.setItem(keys[row]); });
    template <class Cell>
    Ref<TableView> addList(Rect frame, Size rowSize, std::function<int()> rowCount,
                           std::function<void(Cell&, int row)> fillRow)
    {
        return addMixedList(frame, rowSize, std::move(rowCount), [this, fillRow](TableView& table, int row) {
            const auto cell = cellFor<Cell>(table);
            fillRow(*cell, row);
            return cell;
        });
    }

    // The same for rows of several kinds: `makeRow` takes each from cellFor() and fills it.
    Ref<TableView> addMixedList(Rect frame, Size rowSize, std::function<int()> rowCount,
                                std::function<Ref<TableViewCell>(TableView&, int row)> makeRow);

    template <class Cell>
    Ref<Cell> cellFor(TableView& table)
    {
        auto cell = table.dequeueCell<Cell>();
        if (!cell)
            cell = make<Cell>(getMenuPriority());
        cell->setOverlay(refTo(this));
        return cell;
    }

    // Adds an owner's large figure, looping the animation. A negative scale mirrors it.
    Ref<Node> addFigure(const std::string& characterKey, const std::string& animation, Point position, float scale);

    Ref<Node> container;
    // At the origin, holding the close button.
    Ref<CustomMenu> menu;
    Ref<Sprite> background;
    Ref<HUDButton> crossButton;
    Ref<Label> titleLabel;
    Ref<Label> messageLabel;
    float shownScale = 5.f / 6;
    // Longer titles are set smaller.
    float maxTitleWidth = 0;

private:
    void addFrame();
    void addHeadings();
    void close(Callback afterwards);

    OverlaySize overlaySize = OverlaySize::List;
    std::string soundFx;
    Callback onClose;
    bool showCloseButtonPointerOnRefresh = false;
    bool closing = false;
    bool ended = false;
};

// Marks the popups that only inform.
class InfoOverlay {};

} // namespace aror
