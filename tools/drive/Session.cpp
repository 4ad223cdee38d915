/*
 * Runs the game on a clock that moves only when told to. That clock is `frames`, sixtieths of a
 * second since 1970, which frame() advances by the stride before it steps the director; waits,
 * touches and drags are all built on frame(). Each stage brings about the one before it: launch
 * calls start, start calls java, and java prepares the folder. The clock is also kept in a file in
 * the data folder, which is how one process hands its time to the next.
 */
#include "Session.h"

#include "core/GameApp.h"
#include "core/JsonHelper.h"
#include "core/WorldLayer.h"
#include "platform/HttpClient.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace aror {

namespace fs = std::filesystem;

namespace {

// Where the clock starts in a folder that holds none. It is fixed, so a run doesn't depend on
// today's time.
constexpr std::int64_t FirstSecond = 1'700'000'000;
// Walking the scene costs more than the rest of a frame, and little depends on it.
constexpr int FramesPerWalk = 20;
constexpr std::size_t RecordLines = 5000;

[[noreturn]] void giveUp(std::string_view reason)
{
    fmt::print(stderr, "drive: {}\n", reason);
    std::exit(1);
}

// Rounds to the nearest sixtieth, so 0.25 seconds is 15 and 0.005 is none.
std::int64_t toFrames(double seconds)
{
    return std::llround(seconds * Session::FramesPerSecond);
}

} // namespace

Session::~Session()
{
    storeClock();
    // The clock function holds a pointer to this session.
    setWallClock({});
    if (std::error_code ignored; folderIsTemporary)
        fs::remove_all(setup.data, ignored);
}

// Does its work once. It sets `frames`, so whatever changes or stores the clock must come after
// it.
void Session::prepareFolder()
{
    if (std::exchange(folderPrepared, true))
        return;
    if (setup.data.empty()) {
        std::string name = (fs::temp_directory_path() / "aror-XXXXXX").string();
        if (!mkdtemp(name.data()))
            giveUp("no temporary folder could be made");
        setup.data = name;
        folderIsTemporary = true;
    }
    frames = toInt64(readFile(clockFile()).value_or(""));
    if (frames == 0)
        frames = FirstSecond * FramesPerSecond;
}

bool Session::useSave(const std::string& json)
{
    if (launched)
        return false;
    prepareFolder();
    std::string error;
    // Before the Java layer exists, the store is opened for this call alone; afterwards the
    // layer's own is used.
    const auto own = javaLayer ? nullptr : DocumentStore::open(setup.data, error);
    if (!javaLayer && !own)
        giveUp(error);
    // JSON that can't be read, or has no timestamp, leaves the clock as it was.
    if (const int timestamp = JsonHelper::parse(json).value_or(Value())["timestamp"].toInt(); timestamp > 0)
        frames = toFrames(timestamp);
    return (own ? *own : javaLayer->getStore()).save(json);
}

bool Session::inEarlierProcess(const std::function<bool()>& run)
{
    if (javaLayer)
        giveUp("the game can't be restarted once this process has used it: put the whole story in one script");
    prepareFolder();
    // Otherwise the child would inherit unwritten output and print it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const bool held = run();
        // std::exit doesn't destroy the session, so the clock is stored and the window closed by
        // hand. The temporary folder stays, as the parent still needs it.
        storeClock();
        offscreen.reset();
        std::exit(held ? 0 : 1);
    }
    // If waiting fails, this still counts as not held.
    int status = 1;
    waitpid(child, &status, 0);
    frames = toInt64(readFile(clockFile()).value_or(std::to_string(frames)));
    // Gives the next process other random numbers, which still follow from the first seed.
    ++setup.seed;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "drive: the game was ended by signal {}\n", WTERMSIG(status));
    return status == 0;
}

DesktopJavaLayer& Session::java()
{
    if (javaLayer)
        return *javaLayer;
    prepareFolder();
    // The seed and the clock come before the game is prepared, so that it starts out on both.
    seedRandom(setup.seed);
    setWallClock([this] { return frames / FramesPerSecond; });
    setMessageBox([this](auto title, auto text) { note(fmt::format("message box | {} | {}", title, text)); });
    audio().onEffectPlayed = [this](auto name) { note(fmt::format("sound | {}", name)); };

    std::string error;
    javaLayer = prepareDesktopGame(setup, {[this](const auto& address) { note("open | " + address); }, [] {}}, error);
    if (!javaLayer)
        giveUp(error);
    javaLayer->onCall = [this](const JavaCall& call) {
        note(call.method == "saveState" ? call.method : describeCall(call.method, call.arguments));
    };
    return *javaLayer;
}

void Session::start()
{
    java();
    if (!std::exchange(launched, true))
        GameApp::sharedApplication().applicationDidFinishLaunching();
}

void Session::launch()
{
    start();
    // Loading takes a frame for each texture; what is not done in two seconds is waiting for the player.
    waitUntil([] { return WorldLayer::sharedWorldLayer().getCurrentRegion() != nullptr; }, 2);
    frame();
}

void Session::frame()
{
    // Loads and replies take real time but no simulated time, so their speed doesn't change the
    // run.
    textureCache().waitForLoads();
    if (waitsForReplies)
        HttpClient::getInstance().waitForReplies();
    frames += stride;
    director().step(static_cast<double>(stride) / FramesPerSecond);
    // True on one frame in 20 at a steady stride, even if the clock is no multiple of it. At
    // stride 6, a remainder by 120 of 0 to 5 draws.
    if (frames % (FramesPerWalk * stride) < stride)
        director().draw();
}

// Plays whole frames, so it can run over: 0.25 seconds at stride 6 is 3 frames, or 18 sixtieths.
void Session::wait(double seconds)
{
    for (std::int64_t left = toFrames(seconds); left > 0; left -= stride)
        frame();
}

bool Session::waitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is asked before the first frame and after the last, so one that already holds
    // takes no time.
    for (std::int64_t left = toFrames(seconds); !condition(); left -= stride) {
        if (left <= 0)
            return false;
        frame();
    }
    return true;
}

void Session::away(double seconds)
{
    enterBackground();
    moveClock(seconds);
    GameApp::sharedApplication().enterForeground();
    frame();
}

void Session::enterBackground()
{
    GameApp::sharedApplication().enterBackground();
    // Waits whatever waitsForReplies says, so that requests sent on leaving are answered before
    // the clock jumps or the process ends.
    HttpClient::getInstance().waitForReplies();
}

void Session::moveClock(double seconds)
{
    prepareFolder();
    frames += toFrames(seconds);
}

void Session::hold(Point point, double seconds)
{
    touchDispatcher().began(point);
    frame();
    wait(seconds);
    touchDispatcher().ended(point);
    frame();
}

void Session::drag(Point from, Point to)
{
    constexpr float PointsPerFrame = 8;
    // 240 points take 30 steps at stride 1 and 5 at stride 6, so the finger keeps its speed. A
    // shorter drag still gets one step.
    const int steps = std::max(static_cast<int>((to - from).length() / PointsPerFrame) / stride, 1);
    touchDispatcher().began(from);
    for (int step = 1; step <= steps; ++step) {
        frame();
        touchDispatcher().moved(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    wait(0.25);
    touchDispatcher().ended(to);
    frame();
}

Value Session::saved()
{
    return JsonHelper::parse(java().getStore().loadSave()).value_or(Value());
}

Window& Session::window()
{
    std::string error;
    // Opened at first use, so a run that takes no picture needs no OpenGL.
    if (!offscreen && !(offscreen = Window::open(setup.size, Window::Kind::Offscreen, error)))
        giveUp(error);
    return *offscreen;
}

Image Session::picture()
{
    window().draw(director().draw(), director().getViewport());
    Image image = Renderer::readPixels(director().getViewport());
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

int Session::countInRecord(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(record, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void Session::note(std::string line)
{
    record.push_back(std::move(line));
    // The oldest line goes first, and countInRecord no longer sees it.
    if (record.size() > RecordLines)
        record.pop_front();
}

void Session::storeClock() const
{
    if (folderPrepared)
        std::ofstream(clockFile()) << frames;
}

} // namespace aror
