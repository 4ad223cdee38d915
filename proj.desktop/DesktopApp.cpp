/*
 * Runs the game in a desktop window, from preparation to the last save of the journal. Each turn
 * of the loop handles the waiting events first, then takes one of three paths: wait for the quit
 * question, nap in the background, or step and draw a frame. Events and the Java layer mostly
 * leave flags and a pending move behind, which the loop acts on at a fixed point. The question
 * keeps the game in the background until it is answered.
 */
#include "DesktopApp.h"

#include "QuitQuestion.h"
#include "core/GameApp.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <utility>

namespace aror {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A stall is not played out in one leap.
constexpr double LongestFrame = 0.25;
// SDL's own wait for events spins on some video drivers, and sleeps through signals on others.
constexpr Seconds BackgroundNap{0.1};

// Hands the address to the system's opener as one argument, with no shell in between.
void openWithSystem(std::string address)
{
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // The opener is not waited for here. A detached thread collects its exit status, so that no
    // dead process is left behind and the game does not stall.
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    else
        logWarning("{} could not be opened: xdg-open is missing", address);
}

} // namespace

std::optional<std::string> DesktopApp::run(const Options& options)
{
    std::string error;
    // The quit callback only raises a flag. It may be called from inside a step, and the loop puts
    // up the question between frames.
    javaLayer = prepareDesktopGame(options, {openWithSystem, [this] { quitAsked = true; }}, error);
    window = javaLayer ? Window::open(options.size, Window::Kind::OnScreen, error) : nullptr;
    if (!window)
        return error;
    journalFile = options.data / "journal.txt";
    window->setIcon(options.assets / "HD/app-icon.png");
    setMessageBox([this](auto title, auto message) { window->showMessage(title, message); });
    audio().open();

    // The launch may lay out its first scene, so the frame size is set before it.
    director().setFrameSize(window->getPixelSize());
    GameApp::sharedApplication().applicationDidFinishLaunching();
    loop();
    // Every way out of the loop passes here, so the game goes to the background and the journal is
    // written before the audio closes.
    enterBackground();
    audio().close();
    return std::nullopt;
}

void DesktopApp::loop()
{
    auto lastFrame = Clock::now();
    while (!quitting) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // This is tested before the background, because the game is in the background while the
        // question is up and would otherwise only nap.
        if (quitQuestion) {
            waitForAnswer();
            continue;
        }
        if (GameApp::sharedApplication().isInBackground()) {
            std::this_thread::sleep_for(BackgroundNap);
            continue;
        }
        deliverMove();
        if (std::exchange(quitAsked, false))
            askToQuit();

        const auto now = Clock::now();
        // lastFrame stands still during a nap or a question, so the first step after a minute away
        // would be 60 seconds long. The limit makes it 0.25.
        director().step(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), LongestFrame));
        drawFrame();
        // For screens that do not hold the pace, or hold a faster one. Waking a little early leaves those that do be.
        std::this_thread::sleep_until(now + Seconds(director().getFrameInterval() * 0.97));
    }
}

void DesktopApp::drawFrame()
{
    // The size is read anew for each frame, so a resized window needs no event of its own.
    director().setFrameSize(window->getPixelSize());
    window->draw(director().draw(), director().getViewport());
    window->present();
}

void DesktopApp::handle(const SDL_Event& event)
{
    // Closing the window leaves without the question, even when one is up.
    if (event.type == SDL_QUIT) {
        quitting = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        const int what = event.window.event;
        if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN)
            enterBackground();
        else if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED || what == SDL_WINDOWEVENT_SHOWN)
            comeBack();
        // Any window event may have changed the size or uncovered the window, so the still frame
        // counts as out of date.
        stillFrameStale = true;
    } else if (quitQuestion) {
        handleAnswer(event);
    } else if (GameApp::sharedApplication().isInBackground()) {
        return;
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
        // A key held down repeats, but counts as one press.
        director().pressBackKey();
    } else {
        handleMouse(event);
    }
}

// The keys of the message box that the question stands in for: Escape is No, Return is Yes.
void DesktopApp::handleAnswer(const SDL_Event& event)
{
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
            quitQuestion->answer(false);
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            quitQuestion->answer(true);
    } else {
        handleMouse(event);
    }
    stillFrameStale = true;
}

void DesktopApp::handleMouse(const SDL_Event& event)
{
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    // Each motion replaces the one before, and motion without the button held is not a touch.
    if (event.type == SDL_MOUSEMOTION && fingerDown) {
        pendingMove = pointAt(event.motion.x, event.motion.y);
    } else if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        // The waiting move goes out before the button's own event, so the dispatcher hears of a
        // drag before its release.
        deliverMove();
        fingerDown = event.type == SDL_MOUSEBUTTONDOWN;
        if (fingerDown)
            touchDispatcher().began(pointAt(event.button.x, event.button.y));
        else
            touchDispatcher().ended(pointAt(event.button.x, event.button.y));
    }
}

void DesktopApp::deliverMove()
{
    if (const auto point = std::exchange(pendingMove, std::nullopt))
        touchDispatcher().moved(*point);
}

Point DesktopApp::pointAt(int x, int y) const
{
    return director().pointAtPixel(window->toPixels({x, y}));
}

void DesktopApp::askToQuit()
{
    // The question is a child of the running scene, so without a scene there is nowhere to show
    // it.
    const auto& scene = director().getRunningScene();
    if (!scene) {
        logWarning("There is no game yet to ask over whether to leave, so it goes on");
        return;
    }
    // The game stands still under the question, so that time counts as time away.
    enterBackground();
    quitQuestion = scene->add(QuitQuestion::create());
    quitQuestion->show();
    stillFrameStale = true;
    logDebug("Asked whether to leave the game");
}

void DesktopApp::waitForAnswer()
{
    // The loop skips its own delivery while the question is up, so moves are passed on here.
    deliverMove();
    if (const auto answer = quitQuestion->getAnswer()) {
        // The question has to go first, since comeBack does nothing while there is one.
        quitQuestion.reset();
        quitting = *answer;
        if (!quitting)
            comeBack();
        return;
    }
    if (std::exchange(stillFrameStale, false))
        drawFrame();
    // One frame's length between looks keeps the question responsive without spinning.
    std::this_thread::sleep_for(Seconds(director().getFrameInterval()));
}

void DesktopApp::comeBack()
{
    if (!quitQuestion)
        GameApp::sharedApplication().enterForeground();
}

void DesktopApp::enterBackground()
{
    // A touch does not carry over: after the return, motion is ignored until the button is pressed
    // again.
    fingerDown = false;
    pendingMove.reset();
    GameApp::sharedApplication().enterBackground();
    // The file is replaced with the whole journal each time, one call to a line, not added to.
    replaceFile(journalFile, fmt::format("{}\n", fmt::join(javaLayer->getJournal(), "\n")));
}

} // namespace aror
