#pragma once

#include "Prelude.h"

namespace aror {

// The button of an alert: a text with an optional small picture before it. Its popup takes the ordinary callback to
// close itself, so the caller's action is the second target, which runs first.
class ConfirmationButton : public MenuItemSprite {
public:
    static Ref<ConfirmationButton> create(std::string_view normal, std::string_view overlay);
    void init(std::string_view normal, std::string_view overlay);

    void setSecondTarget(Callback action) { secondTarget = std::move(action); }
    void setText(std::string_view text);
    void setSprite(std::string_view picture);
    // Centres picture and text together.
    void updateButtonContentsPositionX();

    // The text on the normal image, and its twin on the pressed one.
    const Ref<Label>& getLabel() const { return label; }
    const Ref<Label>& getLabel1() const { return label1; }
    const Ref<Sprite>& getButtonSprite() const { return buttonSprite; }

    void activate() override;

private:
    Ref<Label> label;
    Ref<Label> label1;
    Ref<Sprite> buttonSprite;
    Callback secondTarget;
};

} // namespace aror
