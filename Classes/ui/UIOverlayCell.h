#pragma once

#include "ui/CustomMenu.h"
#include "ui/Style.h"

namespace aror {

class UIOverlay;

// The base of every list row: a tray with a title, a second line and a menu for the row's buttons. Rows are reused,
// so filling one starts with reset(). A row of another size than 300 by 57 stretches its tray to fit.
class UIOverlayCell : public TableViewCell {
public:
    void init(int menuPriority = 0);
    // Empties the content layer and builds the base's parts afresh.
    virtual void reset();

    Ref<UIOverlay> getOverlay() const { return overlay.lock(); }
    // The row's buttons take that popup's menu priority from now on.
    void setOverlay(const Ref<UIOverlay>& popup);
    // Kept as the node's own priority, so that it moves with its popup's.
    int getMenuPriority() const { return getTouchPriority(); }
    const Ref<Label>& getTitle() const { return title; }

    std::optional<Rect> getClipRect() const override;

protected:
    Ref<Layer> contentLayer;
    Ref<Node> thumbnail;
    Ref<Label> title;
    Ref<Label> subtitleLabel;
    Ref<Sprite> tray;
    Ref<CustomMenu> menu;
    bool clipToTray = false;

private:
    Weak<UIOverlay> overlay;
};

// Moves the touch priority of the node to `priority`, and those of everything below it by as much.
void shiftTouchPriorities(Node& root, int priority);

} // namespace aror
