#include "ui/LoadingLayer.h"

#include "ui/PopupStack.h"
#include "ui/Style.h"

namespace aror {

Ref<LoadingLayer> LoadingLayer::create()
{
    return make<LoadingLayer>();
}

void LoadingLayer::init()
{
    setColor({50, 50, 50});
    setOpacity(200);
    add(Sprite::create("ui-activityindicator.png"), screenCentre())->runAction(act::forever(act::rotateBy(0.1, 30)));
    textLabel = add(Label::trueType("Loading", Fonts::Condensed, 40), screenCentre() + Point{0, 40});
    setVisible(false);
}

void LoadingLayer::show()
{
    // Well ahead of the open popups' buttons, and of any popup that opens meanwhile.
    listenForTouches(PopupStack::shared().getNextPriority() - 26);
    setVisible(true);
}

void LoadingLayer::hide()
{
    stopListeningForTouches();
    setVisible(false);
}

} // namespace aror
