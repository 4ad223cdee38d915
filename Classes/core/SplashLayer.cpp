/*
 * Starts the comic as the layer opens. A touch merely stops the movie; the change to the world
 * scene is made in the player's callback.
 */
#include "core/SplashLayer.h"

#include "core/WorldLayer.h"

namespace aror {

Ref<Scene> SplashLayer::scene()
{
    auto scene = Scene::create();
    scene->add(create());
    return scene;
}

Ref<SplashLayer> SplashLayer::create()
{
    return make<SplashLayer>();
}

void SplashLayer::init()
{
    // Set before playback starts, so that an early finish still finds its listener.
    MoviePlayer::sharedPlayer().setDelegate(this);
    MoviePlayer::sharedPlayer().playMovie("ZorelComic");
    listenForTouches(0);
}

void SplashLayer::onTouchEnded(const Touch& /*touch*/)
{
    MoviePlayer::sharedPlayer().stopMovie();
}

void SplashLayer::moviePlayerFinishedPlayback()
{
    director().replaceScene(WorldLayer::scene());
}

} // namespace aror
