/*
 * Lays out an alert from top to bottom, each part measured from the one before: the message from
 * the title, the gem row from the message. Only then is the frame enlarged, and title and close
 * button are moved to suit it. The button and closeAndTell lead out of the popup.
 */
#include "ui/GameResetPopup.h"

#include "core/Wallet.h"

namespace aror {

Ref<GameResetPopup> GameResetPopup::create(int touchIndex)
{
    return make<GameResetPopup>(touchIndex);
}

void GameResetPopup::init(int touchIndex)
{
    UIOverlay::init(OverlaySize::Alert);
    setTouchIndex(touchIndex);
    setTitleMessage("We messed up :(");
    addApology();
    addGems();
    // It has more to say than other alerts.
    background->stretchTo(background->getContentSize() * 1.12f);
    // Comes after the message has been placed, so the title rises alone and the gap below it
    // grows.
    titleLabel->moveBy({0, 13});
    crossButton->moveBy({18, 13});
    menu->add(HUDButton::green("Collect", weakCall(this, &GameResetPopup::okay)), screenCentre() + Point{0, -90});
}

void GameResetPopup::addApology()
{
    messageLabel->setText("Sorry everybody, we had to reset your progress. It's not you, it's us. We're just not that "
                          "smart but what we lack in intelligence we make up for in gems. Here are some to get you "
                          "back on track!");
    messageLabel->setFontSize(16);
    // The width is taken from the frame before it is stretched. Text, font size and box must be
    // settled before addGems reads where the message ends.
    messageLabel->setBox({background->width() * 0.92, 0});
    messageLabel->place(titleLabel->getPosition() + Point{0, 9 - titleLabel->height()}, Anchor::Top);
}

void GameResetPopup::addGems()
{
    // The row has no size until the end of this method; the size set there lets its top anchor
    // centre icon and amount together.
    const auto row = container->add(Node::create(), messageLabel->bottom() + Point{0, 12}, Anchor::Top);
    const auto gem = row->add(Sprite::create("ui-reward-gems-icon.png"), Point{}, Anchor::BottomLeft);
    gem->setScale(0.7f);
    // This is the wallet's whole balance at the moment, so the gems must be credited before the
    // popup is made.
    const auto amount = subtitleText(fmt::format("+{}", Wallet::sharedWallet().getGems()));
    row->add(amount, {gem->width(), 2}, Anchor::BottomLeft);
    row->setContentSize({gem->width() + amount->width() + 5, gem->height() + 2});
}

void GameResetPopup::okay()
{
    closeAndTell();
}

} // namespace aror
