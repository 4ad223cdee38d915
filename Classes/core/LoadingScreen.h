#pragma once

#include "Prelude.h"

namespace aror {

// Covers the game until the preloaded pictures and the first replication of the documents have both arrived. A player
// whose saved game is too old to restore is compensated here.
class LoadingScreen : public Layer {
public:
    static Ref<LoadingScreen> create(bool preload);
    static Ref<Scene> scene(bool preload);
    void init(bool preload);

    // Runs once, when loading has finished.
    void setTargetCallback(Callback callback) { onFinished = std::move(callback); }
    void setLoadingString(std::string_view text);

    bool onTouchBegan(const Touch&) override { return true; }

private:
    void addLoadingIcon();
    void startPreloading();
    void loadNextTexture();
    void texturesLoaded();
    void touchDBReplicationComplete();
    void touchDBReplicationFailed();
    void verifyLoadingComplete();
    void compensateForLostGame();
    void finishedLoading();
    void hide();

    Ref<Layer> iconLayer;
    Ref<Label> statusLabel;
    Value textures;
    Value spriteSheets;
    int nextTexture = 0;
    bool replicated = false;
    bool allTexturesLoaded = false;
    bool completed = false;
    Callback onFinished;
};

} // namespace aror
