/*
 * Keeps whether a button is enabled and selected, and leaves it to each kind of item to show that.
 * The base stores a flag and then calls stateChanged(), which the kinds override to switch images,
 * to recolour and scale a text, or to pass the state on to several choices. A completed press
 * arrives in activate(), which plays the sound, runs the callback and posts the event, in that
 * order.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"

namespace engine {

MenuItem::MenuItem()
{
    setAnchor(Anchor::Centre);
    setTintsChildren(true);
}

void MenuItem::setEnabled(bool enabled)
{
    itemEnabled = enabled;
    stateChanged();
}

void MenuItem::select()
{
    itemSelected = true;
    stateChanged();
}

void MenuItem::unselect()
{
    itemSelected = false;
    stateChanged();
}

void MenuItem::activate()
{
    if (!itemEnabled)
        return;
    // Holds the item, as the callback may drop the last other reference to it while the event
    // below still needs it.
    const auto alive = refTo(this);
    if (!clickSound.empty())
        audio().playEffect(clickSound);
    // A copy, as the callback may replace itself.
    if (const Callback callback = itemCallback)
        callback();
    post(MenuItemActivated, this);
}

Ref<MenuItemSprite> MenuItemSprite::create(Ref<Node> normal, Ref<Node> selected, Callback callback)
{
    auto item = std::make_shared<MenuItemSprite>();
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setCallback(std::move(callback));
    return item;
}

Ref<MenuItemSprite> MenuItemSprite::create(std::string_view normal, std::string_view selected, Callback callback)
{
    return create(Sprite::create(normal), Sprite::create(selected), std::move(callback));
}

void MenuItemSprite::setNormalImage(Ref<Node> image)
{
    // Without an image the item keeps the size it had.
    if (image)
        setContentSize(image->getContentSize());
    replace(normalImage, std::move(image));
}

void MenuItemSprite::replace(Ref<Node>& slot, Ref<Node> image)
{
    // One node may serve as several of the images.
    const int uses = (slot == normalImage) + (slot == selectedImage) + (slot == disabledImage);
    if (slot && slot != image && uses == 1)
        slot->removeFromParent();
    // Behind whatever the button carries, even when that was added first.
    slot = add(std::move(image), Point{}, Anchor::BottomLeft, -1);
    MenuItemSprite::stateChanged();
}

void MenuItemSprite::stateChanged()
{
    // Disabled wins over selected. A state that has no image of its own falls back to the normal
    // one.
    const Ref<Node>& wanted = !isEnabled() ? disabledImage : isSelected() ? selectedImage : normalImage;
    const Ref<Node>& shown = wanted ? wanted : normalImage;
    for (const auto& image : {normalImage, selectedImage, disabledImage})
        if (image)
            image->setVisible(image == shown);
}

Ref<MenuItemLabel> MenuItemLabel::create(Ref<Label> label, Callback callback)
{
    auto item = std::make_shared<MenuItemLabel>();
    item->label = item->add(std::move(label), Point{}, Anchor::Centre);
    // Sets the text that the label already has, to take over its size and centre it. The label
    // must be in place by now.
    item->setText(item->label->getText());
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemLabel::setText(std::string_view text)
{
    label->setText(text);
    setContentSize(label->getContentSize());
    label->setPosition(middle());
}

void MenuItemLabel::stateChanged()
{
    setColor(isEnabled() ? Color::White : Color{126, 126, 126});
    label->setScale(isSelected() ? 1.15f : 1);
}

Ref<MenuItemToggle> MenuItemToggle::create(std::vector<Ref<MenuItem>> choices, Callback callback)
{
    auto toggle = std::make_shared<MenuItemToggle>();
    toggle->choices = std::move(choices);
    for (const auto& choice : toggle->choices)
        toggle->add(choice);
    toggle->setSelectedIndex(0);
    toggle->setCallback(std::move(callback));
    return toggle;
}

void MenuItemToggle::setSelectedIndex(int index)
{
    // This also lets create() pass 0 for a toggle without choices.
    if (index < 0 || index >= std::ssize(choices))
        return;
    selectedIndex = index;
    setContentSize(choices[index]->getContentSize());
    for (const auto& choice : choices) {
        choice->setVisible(choice == choices[index]);
        choice->setPosition(middle());
    }
}

void MenuItemToggle::activate()
{
    // After index 2 of three choices comes 0. Only the toggle's own callback runs, not those of
    // the choices.
    if (isEnabled())
        setSelectedIndex(selectedIndex + 1 < std::ssize(choices) ? selectedIndex + 1 : 0);
    MenuItem::activate();
}

void MenuItemToggle::stateChanged()
{
    // The hidden choices get the state too, so that the next one looks right as soon as it is
    // shown.
    for (const auto& choice : choices) {
        choice->setEnabled(isEnabled());
        if (isSelected())
            choice->select();
        else
            choice->unselect();
    }
}

} // namespace engine
