/*
 * Builds a menu button from three separate images, for the normal, pressed and disabled states.
 * Icons and extra pictures are put on all three at once, so the button keeps its content when its
 * state changes. Icons carry a tag by which they are found and replaced, while the label hangs on
 * the button itself and is shared by the states. init has to come first, since the other methods
 * use the images and the label that it makes.
 */
#include "ui/HUDButton.h"

#include "core/Analytics.h"
#include "core/GameUtils.h"
#include "core/Shaders.h"
#include "map/GameObjectView.h"
#include "missions/TutorialManager.h"
#include "ui/IconTray.h"
#include "ui/Style.h"
#include "ui/UIOverlayCell.h"

namespace aror {

namespace {

constexpr int IconTag = 2932;
constexpr int SecondIconTag = 2933;

void turnGrey(const Ref<Node>& node)
{
    if (const auto sprite = as<Sprite>(node))
        sprite->setShader(Shaders::Greyscale);
}

} // namespace

Ref<HUDButton> HUDButton::create(Callback action, std::string_view normal, std::string_view overlay)
{
    return make<HUDButton>(std::move(action), normal, overlay);
}

Ref<HUDButton> HUDButton::green(std::string_view text, Callback action)
{
    auto button = create(std::move(action), Picture::GreenButton, Picture::ButtonOverlay);
    button->setCentredText(text);
    return button;
}

Ref<HUDButton> HUDButton::cross(Callback action)
{
    auto button = create(std::move(action), "ui-close-button.png", "ui-close-button-overlay.png");
    button->addSprite("ui-close-button-icon.png");
    button->addSprite("ui-back-button-shine.png");
    return button;
}

void HUDButton::init(Callback action, std::string_view normal, std::string_view overlay)
{
    const auto pressed = Sprite::create(normal);
    // The overlay lies at 2 and icons are added at 1, so the pressed look covers the icon as well.
    pressed->add(Sprite::create(overlay), pressed->middle(), 2);
    setNormalImage(Sprite::create(normal));
    setSelectedImage(pressed);
    setDisabledImage(greySprite(normal));
    setCallback(std::move(action));
    label = add(Label::bitmap("", Fonts::Button, 0, Align::Centre), {25, 9}, 1);
}

void HUDButton::setCentredText(std::string_view text)
{
    label->setText(text);
    label->setPosition(middle());
    // Undoes the shrinking left by an earlier, longer text, which would otherwise carry over to a
    // short one. A button 100 wide then leaves the text at most 90.
    label->setScale(1);
    label->shrinkToWidth(width() - 10);
}

void HUDButton::setIcon(std::string_view picture, float scale)
{
    // Without this a second call would lay the new icon over the old one.
    removeFromImages(IconTag);
    addToImages(picture, IconTag, scale);
}

void HUDButton::setIcon(const Ref<Node>& normal, const Ref<Node>& selected, const Ref<Node>& disabled)
{
    removeFromImages(IconTag);
    // The three nodes must be different ones: a node has only one parent, and the grey is meant
    // for the disabled image alone.
    turnGrey(disabled);
    addToImage(*getNormalImage(), normal, IconTag, 0.9f);
    addToImage(*getSelectedImage(), selected, IconTag, 0.9f);
    addToImage(*getDisabledImage(), disabled, IconTag, 0.9f);
}

void HUDButton::setIconTwo(std::string_view picture)
{
    removeFromImages(SecondIconTag);
    addToImages(picture, SecondIconTag, 1);
}

void HUDButton::addSprite(std::string_view picture)
{
    // Without an icon tag the picture is out of reach of removeFromImages as the icon setters call
    // it.
    addToImages(picture, NoTag, 1);
}

void HUDButton::drawGrey()
{
    // Only the normal image turns grey, so a press still shows the selected image in colour.
    turnGrey(getNormalImage());
}

void HUDButton::addToImages(std::string_view picture, int tag, float scale)
{
    addToImage(*getNormalImage(), Sprite::create(picture), tag, scale);
    addToImage(*getSelectedImage(), Sprite::create(picture), tag, scale);
    addToImage(*getDisabledImage(), greySprite(picture), tag, scale);
}

void HUDButton::addToImage(Node& image, const Ref<Node>& node, int tag, float scale)
{
    if (!image.add(node, middle(), 1))
        return;
    node->setTag(tag);
    // A scale of exactly 1 keeps the picture at its own size. With 0.9, a button of 80 by 40 gives
    // a frame of 72 by 36.
    if (scale != 1)
        GameUtils::resizeNodeToFitFrame(getContentSize() * scale, node);
}

void HUDButton::removeFromImages(int tag)
{
    for (const auto& image : {getNormalImage(), getSelectedImage(), getDisabledImage()})
        image->removeChildByTag(tag);
}

void HUDButton::setEnabled(bool enabled)
{
    MenuItemSprite::setEnabled(enabled);
    label->setColor(enabled ? Color::White : TextColor::Disabled);
    // Disabling hides the button only if it asked for that and a tutorial is active; otherwise its
    // visibility stays as it was.
    if (enabled)
        setVisible(true);
    else if (hideForTutorial && TutorialManager::defaultManager().tutorialActive())
        setVisible(false);
}

void HUDButton::activate()
{
    // Recorded before the callback runs, because the callback may change the label or take the
    // button out of its owner.
    Analytics::getInstance().trackEvent(fmt::format("button {} label {}", describeOwner(), label->getText()));
    MenuItemSprite::activate();
}

std::string_view HUDButton::describeOwner() const
{
    if (findAncestor<GameObjectView>() || findAncestor<IconTray>())
        return "view";
    return findAncestor<UIOverlayCell>() ? "ui cell" : "<unknown type>";
}

} // namespace aror
