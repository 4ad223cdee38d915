#pragma once

#include "engine/scene/Label.h"

namespace engine {

// Posted with the item after every activation.
inline constexpr std::string_view MenuItemActivated = "event_menu_item_activate";

// A button, anchored at its centre. It gets its touches from the menu that it is a child of.
class MenuItem : public Node {
public:
    MenuItem();

    void setCallback(Callback callback) { itemCallback = std::move(callback); }
    void setClickSound(std::string_view sound) { clickSound = sound; }

    bool isEnabled() const { return itemEnabled; }
    virtual void setEnabled(bool enabled);
    // Whether a finger is on it.
    bool isSelected() const { return itemSelected; }
    virtual void select();
    virtual void unselect();
    // When enabled: plays the click sound if there is one, runs the callback, and posts MenuItemActivated.
    virtual void activate();

protected:
    // The item was enabled, disabled, selected or unselected.
    virtual void stateChanged() {}

private:
    Callback itemCallback;
    std::string clickSound;
    bool itemEnabled = true;
    bool itemSelected = false;
};

// A button that shows one of three nodes, and is as large as the normal one. Only that one is needed.
class MenuItemSprite : public MenuItem {
public:
    static Ref<MenuItemSprite> create(Ref<Node> normal, Ref<Node> selected, Callback callback = {});
    // From the names of two pictures.
    static Ref<MenuItemSprite> create(std::string_view normal, std::string_view selected, Callback callback = {});

    // Each replaces the former image, and is placed by its lower-left corner at order -1.
    void setNormalImage(Ref<Node> image);
    void setSelectedImage(Ref<Node> image) { replace(selectedImage, std::move(image)); }
    void setDisabledImage(Ref<Node> image) { replace(disabledImage, std::move(image)); }
    const Ref<Node>& getNormalImage() const { return normalImage; }
    const Ref<Node>& getSelectedImage() const { return selectedImage; }
    const Ref<Node>& getDisabledImage() const { return disabledImage; }

protected:
    void stateChanged() override;

private:
    void replace(Ref<Node>& slot, Ref<Node> image);

    Ref<Node> normalImage;
    Ref<Node> selectedImage;
    Ref<Node> disabledImage;
};

// A text that can be pressed. It grows a little under the finger, and is grey while disabled.
class MenuItemLabel : public MenuItem {
public:
    static Ref<MenuItemLabel> create(Ref<Label> label, Callback callback = {});

    const Ref<Label>& getLabel() const { return label; }
    void setText(std::string_view text);

protected:
    void stateChanged() override;

private:
    Ref<Label> label;
};

// Shows one of several items, and goes on to the next with every press before its callback runs.
class MenuItemToggle : public MenuItem {
public:
    static Ref<MenuItemToggle> create(std::vector<Ref<MenuItem>> choices, Callback callback = {});

    int getSelectedIndex() const { return selectedIndex; }
    void setSelectedIndex(int index);
    void activate() override;

protected:
    void stateChanged() override;

private:
    std::vector<Ref<MenuItem>> choices;
    int selectedIndex = 0;
};

} // namespace engine
