#pragma once

#include "Prelude.h"

namespace aror {

// The standard picture button: lit by an overlay while pressed, grey while disabled, with an optional icon and label.
// Every press is recorded for analytics.
class HUDButton : public MenuItemSprite {
public:
    static Ref<HUDButton> create(Callback action, std::string_view normal, std::string_view overlay);
    // The green button, with its text centred.
    static Ref<HUDButton> green(std::string_view text, Callback action);
    // The round button with the cross.
    static Ref<HUDButton> cross(Callback action);
    void init(Callback action, std::string_view normal, std::string_view overlay);

    const Ref<Label>& getLabel() const { return label; }
    void setText(std::string_view text) { label->setText(text); }
    // Puts the text in the middle of the button, shrunk if it is too wide.
    void setCentredText(std::string_view text);

    // Replaces the icon. With a scale other than 1 it is fitted into that share of the button.
    void setIcon(std::string_view picture, float scale = 1);
    void setIcon(const Ref<Node>& normal, const Ref<Node>& selected, const Ref<Node>& disabled);
    void setIconTwo(std::string_view picture);
    // Adds a centred picture that stays when the icon changes.
    void addSprite(std::string_view picture);
    // Draws the button grey although it is enabled.
    void drawGrey();

    bool getHideForTutorial() const { return hideForTutorial; }
    void setHideForTutorial(bool hides) { hideForTutorial = hides; }
    const std::string& getButtonId() const { return buttonId; }
    void setButtonId(const std::string& id) { buttonId = id; }

    // Enabling also makes the button visible.
    void setEnabled(bool enabled) override;
    void activate() override;

private:
    void addToImages(std::string_view picture, int tag, float scale);
    void addToImage(Node& image, const Ref<Node>& node, int tag, float scale);
    void removeFromImages(int tag);
    std::string_view describeOwner() const;

    Ref<Label> label;
    std::string buttonId;
    bool hideForTutorial = false;
};

} // namespace aror
