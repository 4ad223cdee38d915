#include "Activity.h"

#include "core/GameApp.h"

#include <utility>

namespace aror {
namespace {

// A stall is not played out in one leap.
constexpr double LongestFrame = 0.25;

} // namespace

void Activity::setFolders(const std::filesystem::path& assetFolder, const std::filesystem::path& settingsFolder)
{
    assets().setRoot(assetFolder);
    settings().open(settingsFolder / "settings.plist");
}

void Activity::surfaceCreated(Size pixels)
{
    // What the old renderer uploaded went with its context. The next one uploads it again as it is drawn.
    renderer.reset();
    director().setFrameSize(pixels);
    if (std::exchange(started, true))
        return;
    audio().open();
    GameApp::sharedApplication().applicationDidFinishLaunching();
}

void Activity::step(double seconds) const
{
    if (isInFront())
        director().step(seconds > 0 ? std::min(seconds, LongestFrame) : 0);
}

void Activity::draw()
{
    if (!started)
        return;
    if (!renderer)
        renderer.emplace();
    renderer->render(director().draw(), director().getViewport());
}

void Activity::pause() const
{
    if (started)
        GameApp::sharedApplication().enterBackground();
}

void Activity::resume() const
{
    if (started)
        GameApp::sharedApplication().enterForeground();
}

bool Activity::isInFront() const
{
    return started && !GameApp::sharedApplication().isInBackground();
}

} // namespace aror
