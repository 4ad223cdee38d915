#pragma once

#include "Prelude.h"
#include "platform/MoviePlayer.h"

namespace aror {

// Plays the intro comic, which a touch cuts short, and then starts the game.
class SplashLayer : public Layer, public MoviePlayerDelegate {
public:
    static Ref<Scene> scene();
    static Ref<SplashLayer> create();
    void init();

    void moviePlayerFinishedPlayback() override;

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;
};

} // namespace aror
