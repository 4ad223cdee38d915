/*
 * Walks through a hall in one run of the game: it launches from the hall's saved game, then for
 * each exhibit clears the screen, opens the popup, takes the picture and tries the buttons. A
 * failed exhibit makes the answer false but the walk goes on; only a failed launch ends it early.
 * Halls enter a shared list as they are made, and callers find them there.
 */
#include "Gallery.h"

#include "ContactSheet.h"
#include "Script.h"
#include "Targets.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/UIOverlay.h"

namespace aror {
namespace {

// Puts a finger on the button through the real dispatcher, and takes it away again without pressing. Some screens
// close at any touch, which will do as well.
bool takesTouch(const Target& button)
{
    touchDispatcher().began(button.centre);
    const bool taken = as<MenuItem>(button.node)->isSelected() || !button.node->isRunning();
    touchDispatcher().cancelled();
    return taken;
}

std::vector<std::string> faultsOnScreen()
{
    const auto front = refTo(HUD::commonHUD().getFrontScreen());
    if (!front)
        return {"nothing opened"};
    std::vector<std::string> faults;
    for (const Target& button : visibleButtons())
        if (button.node->isInside(*front) && !takesTouch(button))
            faults.push_back(
                fmt::format("the button at {:.0f} {:.0f} can't be pressed", button.centre.x, button.centre.y));
    return faults;
}

// Answers whether its script held.
bool setUp(Session& session, const Exhibit& exhibit)
{
    constexpr double GrowingTime = 0.6;
    HUD::commonHUD().overlayNeedsDisplay(exhibit.open());
    session.wait(GrowingTime);
    if (exhibit.script.empty())
        return true;
    const bool held = playScript(session, exhibit.script, exhibit.name);
    session.wait(GrowingTime);
    return held;
}

void clearScreen(Session& session)
{
    HUD& hud = HUD::commonHUD();
    // What closes may bring up a dialogue, or another popup.
    for (int round = 0; round < 100 && hud.getFrontScreen(); ++round) {
        hud.closeAllOverlays();
        // Whatever is still in front after the closing gets a tap, then a moment to react. The
        // limit of 100 rounds keeps a screen that won't go from holding up the visit for ever.
        if (hud.getFrontScreen())
            session.tap(screenCentre());
        session.wait(0.1);
    }
    HintsLayer::sharedLayer().resetPointer();
}

} // namespace

Hall::Hall(std::string name, std::string fixture, std::vector<Exhibit> exhibits)
    : name(std::move(name)), fixture(std::move(fixture)), exhibits(std::move(exhibits))
{
    // Stores the address, so a hall must stay where it was made for as long as the list is used.
    all().push_back(this);
}

std::vector<const Hall*>& Hall::all()
{
    // Built at the first call, so halls in several source files can register whatever order their
    // globals are initialised in.
    static std::vector<const Hall*> halls;
    return halls;
}

bool visit(Session& session, const Hall& hall, const std::filesystem::path& folder)
{
    if (!playScript(session, fmt::format("start-from {}\nlaunch\nwait 1s", hall.fixture), hall.name))
        return false;
    bool sound = true;
    std::vector<Image> pictures;
    for (const Exhibit& exhibit : hall.exhibits) {
        clearScreen(session);
        // setUp stands first so that it runs even when an earlier exhibit has failed.
        sound = setUp(session, exhibit) && sound;
        const auto file = folder / fmt::format("{}-{}.png", hall.name, exhibit.name);
        // The picture is taken before the buttons are tried, because a touch can close the screen.
        const bool saved = pictures.emplace_back(session.picture()).savePng(file);
        auto faults = faultsOnScreen();
        if (!saved)
            faults.emplace_back("it can't be written");
        for (const auto& fault : faults)
            fmt::print(stderr, "{}: {}\n", file.string(), fault);
        sound = sound && faults.empty();
    }
    const bool written = contactSheet(pictures).savePng(folder / fmt::format("sheet-{}.png", hall.name));
    // Each missing asset was logged when it was first asked for.
    return sound && written && assets().getMissing().empty();
}

} // namespace aror
