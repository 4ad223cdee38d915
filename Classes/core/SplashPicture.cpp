/*
 * Adds a centred background at order -1 and a title near the bottom right corner.
 */
#include "core/SplashPicture.h"

namespace aror {

void addSplashPicture(Node& screen)
{
    screen.add(Sprite::create("splash-bg.png"), screenCentre(), -1);
    screen.add(Sprite::create("splash-title.png"), Point{screenWidth() - 10, 10}, Anchor::BottomRight);
}

} // namespace aror
