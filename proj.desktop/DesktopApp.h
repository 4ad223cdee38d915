#pragma once

#include "DesktopGame.h"
#include "Window.h"

union SDL_Event;

namespace aror {

class QuitQuestion;

// The game in a window. The mouse is the finger and Escape the back key; minimising goes to the background, and so
// does every way of quitting, first. The Java layer's quit dialog is asked in the game's own look, over the window.
class DesktopApp {
public:
    // Plays until the player quits. Answers what kept the game from starting, if anything.
    std::optional<std::string> run(const Options& options);

private:
    void loop();
    void drawFrame();
    void handle(const SDL_Event& event);
    void handleAnswer(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void deliverMove();
    Point pointAt(int x, int y) const;
    void askToQuit();
    void waitForAnswer();
    // To the foreground, unless the question holds the game back.
    void comeBack();
    void enterBackground();

    std::unique_ptr<Window> window;
    Ref<DesktopJavaLayer> javaLayer;
    std::filesystem::path journalFile;
    // The moves of one frame reach the game as one.
    std::optional<Point> pendingMove;
    bool fingerDown = false;
    bool quitAsked = false;
    // While it is up, the game is in the background.
    Ref<QuitQuestion> quitQuestion;
    // The frame under the question is drawn again only when it may look different.
    bool stillFrameStale = false;
    bool quitting = false;
};

} // namespace aror
