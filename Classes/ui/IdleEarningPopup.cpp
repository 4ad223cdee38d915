/*
 * Fills an alert-sized overlay with a greeting, a line with the coin amount and a button that
 * closes it. The base init runs first, because the later steps use the container, menu and cross
 * button inherited from UIOverlay.
 */
#include "ui/IdleEarningPopup.h"

#include "ui/ControlsManager.h"
#include "ui/Prompts.h"

namespace aror {

Ref<IdleEarningPopup> IdleEarningPopup::create(int coins)
{
    return make<IdleEarningPopup>(coins);
}

void IdleEarningPopup::init(int coins)
{
    UIOverlay::init(OverlaySize::Alert);
    setTitleMessage("Welcome Back");
    container->add(bodyText("Your City's gold chests are", 20, Color::White), screenCentre() + Point{0, 26});
    addEarnings(coins);
    addButtons();
}

void IdleEarningPopup::addEarnings(int coins)
{
    // Each piece is placed from the right edge of the one before, so a longer number pushes the
    // last word along.
    const auto line = container->add(Node::create(), screenCentre() + Point{0, -4}, Anchor::Centre);
    const auto icon = line->add(Sprite::create("ui-shops-coins-icon-small.png"), Point{}, Anchor::Left);
    const auto amount = line->add(subtitleText(std::to_string(coins)), icon->right() + Point{5, -3}, Anchor::Left);
    const auto word = line->add(bodyText("heavier", 20, Color::White), amount->right() + Point{10, 3}, Anchor::Left);
    // The width is known only now. Without it the centre anchor would have no effect across, and
    // the line would start at the middle of the screen.
    line->setContentSize({word->right().x, 0});
}

void IdleEarningPopup::addButtons()
{
    const auto cool = menu->add(alertButton("Cool!"), screenCentre() + Point{0, -62});
    cool->setCallback(weakCall(this, &UIOverlay::hide));
    crossButton->setScale(0.7f);
    ControlsManager::defaultManager().registerControl(cool, "cid-alertbutton-confirm");
    ControlsManager::defaultManager().registerControl(crossButton, "cid-alertpopup-close");
}

} // namespace aror
