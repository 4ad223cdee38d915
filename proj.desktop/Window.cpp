/*
 * Opens an SDL window with its OpenGL ES 2 context and renderer, and converts between window units
 * and real pixels. Opening goes in a fixed order: hints, video subsystem, context attributes,
 * window, context, renderer. The destructor takes the parts down in reverse.
 */
#include "Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace aror {
namespace {

constexpr const char* Title = "Vavedazaz Aror";

// Sets the hints before SDL starts video, since the choice of driver is made then. The offscreen
// hint overrides the environment, while the X11 one has the lowest priority and yields to it.
bool startVideo(Window::Kind kind)
{
    if (kind == Window::Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without that folder there is no Wayland to find, and its library would complain of being asked.
    else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    // Offscreen, an interrupt ends the program in the usual way; on screen, SDL turns it into a
    // quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Window::Kind::Offscreen ? "1" : "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // With no display SDL falls back to a driver that shows nothing, which only suits those who asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver hint, whether set above or in the environment, counts as having asked.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

void askForOpenGLES2()
{
    // SDL reads these when it creates the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

std::unique_ptr<Window> Window::open(Size size, Kind kind, std::string& error)
{
    auto opened = std::make_unique<Window>();
    if (!startVideo(kind)) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    askForOpenGLES2();
    opened->window.reset(SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                         SDL_DestroyWindow);
    // Without a window the context stays null too, so one check covers both failures, and SDL's
    // error tells which it was.
    SDL_GLContext context = opened->window ? SDL_GL_CreateContext(opened->window.get()) : nullptr;
    if (!context) {
        error = fmt::format("OpenGL ES 2 is not available: {}", SDL_GetError());
        return nullptr;
    }
    opened->context.reset(context, SDL_GL_DeleteContext);
    // The renderer comes last because creating the context has also made it current.
    opened->renderer.emplace();
    SDL_SetWindowMinimumSize(opened->window.get(), 320, 200);
    SDL_GL_SetSwapInterval(1);
    return opened;
}

Window::~Window()
{
    // Done by hand because the members would otherwise be destroyed only after this body, when the
    // video subsystem has already been shut down.
    renderer.reset();
    context.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const std::filesystem::path& picture)
{
    if (const Ref<SDL_Surface> icon{IMG_Load(picture.c_str()), SDL_FreeSurface})
        SDL_SetWindowIcon(window.get(), icon.get());
}

Size Window::getPixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    // At least 1 each way, so that a size of zero never reaches a caller.
    return {std::max(width, 1), std::max(height, 1)};
}

Point Window::toPixels(Point inWindow) const
{
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // A window 1280 units wide with 2560 pixels has a factor of 2, so (100, 50) becomes (200,
    // 100). The widths' factor serves both axes.
    return inWindow * (getPixelSize().width / static_cast<float>(std::max(width, 1)));
}

void Window::present()
{
    SDL_GL_SwapWindow(window.get());
}

void Window::showMessage(std::string_view title, std::string_view message)
{
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, std::string(title).c_str(), std::string(message).c_str(),
                                 window.get()) == 0)
        return;
    // Under X, SDL's boxes need the core fonts, which not every desktop has.
    if (!std::exchange(messageBoxesFail, true))
        logWarning("Message boxes can't be shown, so their texts go to the log: {}", SDL_GetError());
    logWarning("{}: {}", title, message);
}

} // namespace aror
