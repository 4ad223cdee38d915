#pragma once

#include "DesktopGame.h"
#include "Window.h"

namespace aror {

// The real game in this process, headless, on a simulated clock of 60 frames a second, with a finger to touch it. The
// same seed gives the same run. The game's singletons have no teardown, so a process can launch it only once.
class Session {
public:
    struct Setup : Options {
        // Leaves `data` empty, which asks for a temporary folder.
        Setup() { data.clear(); }

        std::uint32_t seed = 1;
    };

    static constexpr int FramesPerSecond = 60;

    // Anything in the setup can be changed until the game is first used.
    Setup setup;

    ~Session();

    // Stores that JSON as the saved game, and sets the clock to its timestamp. False once the game is launched.
    bool useSave(const std::string& json);

    // Plays an earlier run of the game on the same data in a process of its own, which ends when `run` returns, without
    // going to the background. Answers what `run` did. This process must not have used the game yet.
    bool inEarlierProcess(const std::function<bool()>& run);

    // The Java layer's stand-in; getting it opens the data folder. Its methods can be replaced before the launch.
    DesktopJavaLayer& java();
    // Starts the game, and plays until loading has finished or something blocks it.
    void launch();
    // Starts the game without playing a frame.
    void start();
    bool isLaunched() const { return launched; }

    void frame();
    void wait(double seconds);
    // Plays until the condition holds, and answers whether it did in time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
    // Goes to the background, moves the clock, and returns.
    void away(double seconds);
    void enterBackground();
    void moveClock(double seconds);

    void tap(Point point) { hold(point, 0); }
    void hold(Point point, double seconds);
    // Comes to rest before it lets go, so that nothing is flung.
    void drag(Point from, Point to);

    // The stored saved game.
    Value saved();
    // Both end the process with a message when there is no OpenGL.
    Window& window();
    Image picture();

    // Every call into the Java layer so far, and what the game asked of the desktop, a line each:
    // "logEvent | Loading Screen Shown | ...", "open | https://...", "message box | title | text", "sound | Coin.caf".
    const std::deque<std::string>& getRecord() const { return record; }
    // How many lines of the record contain the text.
    int countInRecord(std::string_view text) const;

    // Clear it to let frames go on while a reply is outstanding.
    bool waitsForReplies = true;
    // How many sixtieths of a second a frame lasts. Raise it to play like a slow device, which also passes time
    // cheaply.
    int stride = 1;

private:
    void prepareFolder();
    void note(std::string line);
    std::filesystem::path clockFile() const { return setup.data / "simulated-clock"; }
    void storeClock() const;

    Ref<DesktopJavaLayer> javaLayer;
    std::unique_ptr<Window> offscreen;
    std::deque<std::string> record;
    // Since 1970.
    std::int64_t frames = 0;
    bool folderPrepared = false;
    bool folderIsTemporary = false;
    bool launched = false;
};

} // namespace aror
