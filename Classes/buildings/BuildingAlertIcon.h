#pragma once

#include "Prelude.h"

namespace aror {

class ConfirmationButton;

// A round button that floats above a building, with a small picture on it. To its right hides a tray with a button
// that skips the wait for gems; the icons that stand for a wait open it.
class BuildingAlertIcon : public MenuItemSprite {
public:
    static Ref<BuildingAlertIcon> create() { return make<BuildingAlertIcon>(); }
    void init();

    // Replaces the picture. `animate` makes it pulse.
    virtual void setIcon(const Ref<Node>& node, bool animate);
    const Ref<Node>& getIcon() const { return icon; }
    // Replaces the disc behind the picture.
    void setDisc(std::string_view picture);

    // Does nothing at level 1.
    void toggleTray();
    virtual void showTray() { tray->setVisible(true); }
    void hideTray() { tray->setVisible(false); }
    bool isTrayShown() const { return tray->isVisible(); }
    const Ref<ConfirmationButton>& getSpeedUpButton() const { return speedUpButton; }

    bool getWillBlink() const { return willBlink; }
    void setWillBlink(bool blinks);

    // These two are for the icon's owner: the key that it stands for, and whether that is current.
    const std::string& getButtonData() const { return buttonData; }
    void setButtonData(const std::string& data) { buttonData = data; }
    bool getActive() const { return active; }
    void setActive(bool is) { active = is; }

protected:
    void placeIcon(const Ref<Node>& node, bool animate);
    void turnDisc(double secondsPerTurn = 6);
    // Lays a dark copy of the picture over it, in place of the last. It shrinks upwards with its percentage.
    Ref<ProgressBar> addShade(std::string_view picture);
    Ref<Label> addText(std::string_view text, std::string_view font, float y);
    void showPrice(int secondsLeft);

    // Fades the icon out, deaf to touches, and runs `pay` afterwards. The icon may have been put to another use by
    // then, so `pay` has to remember what it is for.
    void beginSpeedUp(Callback pay);
    void spin();
    // Undoes the look of a speed-up, but does not call its payment off.
    virtual void restoreLook();

    Ref<Sprite> shine;

private:
    void addTray();

    Ref<Node> icon;
    Ref<Sprite> blinkOverlay;
    Ref<Sprite> tray;
    Ref<ConfirmationButton> speedUpButton;
    std::string buttonData;
    bool willBlink = false;
    bool active = false;
};

} // namespace aror
