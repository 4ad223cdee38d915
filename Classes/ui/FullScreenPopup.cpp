/*
 * Turns a list overlay into a full-screen panel by hiding its background and moving its title,
 * message and close button. Showing it sends the HUD's trays away first.
 */
#include "ui/FullScreenPopup.h"

#include "ui/HUD.h"

namespace aror {

void FullScreenPopup::init()
{
    UIOverlay::init(OverlaySize::List);
    shownScale = 1;
    maxTitleWidth = screenWidth() - 40 - crossButton->width();
    background->setVisible(false);
    crossButton->place({screenWidth() - 2, screenHeight() - 2}, Anchor::TopRight);
    titleLabel->place({20, screenHeight() - 20}, Anchor::TopLeft);

    messageLabel->setAlign(Align::Left);
    messageLabel->setBox({0.9 * screenWidth(), 50});
    messageLabel->place(titleLabel->getPosition() - Point{0, titleLabel->height()}, Anchor::TopLeft);
}

void FullScreenPopup::show()
{
    HUD::commonHUD().hideHUD();
    UIOverlay::show();
}

Rect FullScreenPopup::frameUnderMessage(Size size) const
{
    // The message's bottom edge is also the height left above the screen's lower end. If it is at
    // 250, a list of 300 is cut to 250 and starts at 0, while one of 200 keeps its height and
    // starts at 50.
    const float top = messageLabel->bottom().y;
    size.height = std::min(size.height, top);
    return {{messageLabel->getX(), top - size.height}, size};
}

} // namespace aror
