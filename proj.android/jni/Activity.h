#pragma once

#include "Prelude.h"
#include "engine/render/Renderer.h"

namespace aror {

// The game inside the app's activity. It starts with the first drawing surface, and outlives any that is lost. Java
// may report a pause, a key or a touch before there is a surface; the game hears of none of them.
class Activity {
public:
    static Activity& current() { return singleton<Activity>(); }

    void setFolders(const std::filesystem::path& assetFolder, const std::filesystem::path& settingsFolder);
    void surfaceCreated(Size pixels);

    void step(double seconds) const;
    // Needs the surface's OpenGL context to be current. Nothing else here does.
    void draw();

    void pause() const;
    void resume() const;
    bool isInFront() const;

private:
    std::optional<Renderer> renderer;
    bool started = false;
};

} // namespace aror
