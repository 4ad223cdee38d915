/*
 * Holds what the tray knows about one of its buttons: kind, shown or hidden, place and character.
 * The setters only record; a changed status reaches the screen when the tray next lays out its
 * buttons.
 */
#pragma once

#include "ui/HUDButton.h"

namespace aror {

enum class kButtonType { IdleBuildings, UnsoldItems, InactiveMissions, Mission, NewWorker, None };
enum class kButtonStatus { Shown, Hidden };

// A button of the HUD's left tray, which calls attention to something that waits.
class StatusButton : public HUDButton {
public:
    static Ref<StatusButton> create(Callback action, std::string_view normal, std::string_view overlay);

    kButtonType getType() const { return type; }
    void setType(kButtonType kind) { type = kind; }
    kButtonStatus getStatus() const { return status; }
    void setStatus(kButtonStatus state) { status = state; }
    bool isShown() const { return status == kButtonStatus::Shown; }
    void setShown(bool shown) { status = shown ? kButtonStatus::Shown : kButtonStatus::Hidden; }
    int getIndex() const { return index; }
    void setIndex(int place) { index = place; }
    // The character whose portrait it shows.
    const std::string& getOwnerKey() const { return ownerKey; }
    // An empty key means that the button stands for no character, and the tray opens no mission
    // for it.
    void setOwnerKey(const std::string& key) { ownerKey = key; }

    void activate() override;

private:
    kButtonType type = kButtonType::None;
    kButtonStatus status = kButtonStatus::Hidden;
    // Stays -1 until the tray numbers the button.
    int index = -1;
    std::string ownerKey;
};

} // namespace aror
