/*
 * Builds the popup once, in init(): a title, three panels side by side and an arrow between each
 * pair of neighbours. The headings and texts come from the game's configuration, while the
 * pictures and currencies are fixed here. The panels must exist before the arrows, whose places
 * are worked out from the panels' edges.
 */
#include "seasonal/ChristmasPopup.h"

#include "core/TouchDBHelper.h"

namespace aror {

void ChristmasPopup::init()
{
    FullScreenPopup::init();
    audio().playEffect("christmas_unlock.caf");
    addTitle();
    panels = container->add(Layer::create());
    // Panels and arrows share this layer, so they shrink together and keep their spacing.
    panels->setScale(0.9f);

    const Value texts = TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig")["christmasParams"];
    const auto elves = addPanel(0.15f, texts["elfTitle"], texts["elfDescription"]);
    elves->add(Sprite::create("ui-christmas-reward-pop-elf.png"), elves->getContentSize().at({0.35, 0.5}));
    // Hung by its top left corner from the middle of the tray, the hand reaches down and to the
    // right, beside the elf, which stands left of the middle.
    elves->add(Sprite::create("ui-christmas-reward-pop-tap-hand.png"), elves->middle(), Anchor::TopLeft);

    const auto tree = addPanel(0.5f, texts["treeTitle"], texts["treeDescription"]);
    tree->add(Sprite::create("ui-christmas-reward-pop-christmas-tree.png"), tree->middle());

    const auto santa = addPanel(0.85f, texts["santaTitle"], texts["santaDescription"]);
    santa->add(Sprite::create("ui-christmas-reward-pop-santa.png"), santa->middle());

    addArrow(*elves, *tree, "ui-hud-top-candy-icon.png");
    addArrow(*tree, *santa, "ui-hud-top-elixer-icon.png");
}

void ChristmasPopup::addTitle()
{
    setTitleMessage("Pellowick Christmas");
    // The label is centred across and keeps its height. This has to come before the ribbon, which
    // takes its place from the label's bottom edge.
    titleLabel->place({screenWidth() / 2, titleLabel->getY()}, Anchor::Top);
    container->add(Sprite::create("ui-christmas-reward-pop-ribbon.png"), titleLabel->bottom(), -10);
}

Ref<Sprite> ChristmasPopup::addPanel(float across, const Value& heading, const Value& text)
{
    auto tray =
        panels->add(Sprite::create("ui-christmas-reward-pop-universal-tray.png"), screenSize().at({across, 0.4}));
    const Size size = tray->getContentSize();
    // The heading stands on the tray's top edge and the text hangs from its bottom edge, so longer
    // texts grow away from the picture.
    tray->add(bodyTitleText(heading.text(), 0, Align::Centre), size.at(Anchor::Top), Anchor::Bottom);
    tray->add(bodyText(text.text(), 14, Color::White), size.at(Anchor::Bottom), Anchor::Top);
    return tray;
}

void ChristmasPopup::addArrow(const Node& from, const Node& to, std::string_view currency)
{
    // Halfway across the gap between the panels: with edges at 250 and 400, the arrow and its
    // currency stand at 325.
    const float x = (from.right().x + to.left().x) / 2;
    panels->add(Sprite::create("ui-christmas-reward-pop-next-arrow.png"), {x, 0.3 * screenHeight()});
    panels->add(Sprite::create(currency), {x, 0.4 * screenHeight()});
}

} // namespace aror
