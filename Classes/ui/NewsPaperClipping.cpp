/*
 * Hides the HUD, dims the screen and shows the clipping until a touch removes it, brings back the
 * trays and runs the end callback.
 */
#include "ui/NewsPaperClipping.h"

#include "ui/CustomMenu.h"
#include "ui/HUD.h"
#include "ui/HUDButton.h"

namespace aror {

Ref<NewsPaperClipping> NewsPaperClipping::create()
{
    return make<NewsPaperClipping>();
}

void NewsPaperClipping::init()
{
    HUD& hud = HUD::commonHUD();
    hud.hideHUD();
    add(ColorLayer::create(Color::Black.withAlpha(170)));
    add(Sprite::create("elections-news-clipping.png"), screenCentre());

    const auto menu = add(CustomMenu::create(hud.getTouchPriorityForOverlayMenu()), Point{}, 1);
    const auto cross = HUDButton::cross(weakCall(this, &NewsPaperClipping::hidePaperClipping));
    // Keeps the button on low screens. With a height of 320 and a button 40 high, (320 - 40) / 2 =
    // 140 is used instead of 162.
    menu->add(cross, screenCentre() + Point{215, std::min(162.f, (screenHeight() - cross->height()) / 2)});
    // Ahead of its own close button, so that every tap leads to the end operation.
    listenForTouches(hud.getTouchPriorityForOverlay() - 2);
}

bool NewsPaperClipping::onTouchBegan(const Touch&)
{
    hidePaperClipping();
    // Emptying onEnd before the call lets it run once at most, even if another touch arrives.
    if (const auto callback = std::exchange(onEnd, {}))
        callback();
    return true;
}

void NewsPaperClipping::hidePaperClipping()
{
    removeFromParent();
    HUD::commonHUD().restoreTrays();
}

} // namespace aror
