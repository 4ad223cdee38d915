#pragma once

#include "Prelude.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace aror {

// A window with an OpenGL ES 2 context, and the renderer that draws into it.
class Window {
public:
    // Offscreen needs no display, and is for taking pictures.
    enum class Kind { OnScreen, Offscreen };

    // On failure `error` says why, in one line.
    static std::unique_ptr<Window> open(Size size, Kind kind, std::string& error);
    ~Window();

    void setIcon(const std::filesystem::path& picture);
    // The real pixels, which on a dense screen are more than the window's own units.
    Size getPixelSize() const;
    Point toPixels(Point inWindow) const;

    void draw(const DrawList& list, const Rect& viewport) { renderer->render(list, viewport); }
    void present();

    // A box with one button. One that can't be shown is logged.
    void showMessage(std::string_view title, std::string_view message);

private:
    Ref<SDL_Window> window;
    Ref<void> context;
    std::optional<Renderer> renderer;
    bool messageBoxesFail = false;
};

} // namespace aror
