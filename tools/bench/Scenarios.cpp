/*
 * Plays through the situations to be measured and returns their figures. Most scenarios launch the
 * game through a session and advance it frame by frame, timing the logic apart from the rendering
 * where both matter. The reference frame builds a plain scene instead, and two scenarios run the
 * desktop app, where runApp calls back once a region is loaded. State such as the current region,
 * the HUD and the director is shared by the whole process, and so is the memory peak, so scenarios
 * can't follow one another in one process.
 */
#include "Scenarios.h"

#include "DesktopApp.h"
#include "core/JsonHelper.h"
#include "core/RecordIds.h"
#include "core/SaveBuilder.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "panels/buildings/BusinessPopup.h"
#include "panels/buildings/ResidentsPopup.h"
#include "panels/characters/OwnerPopup.h"
#include "ui/HUD.h"
#include "ui/UIOverlay.h"

#include <SDL.h>
#include <unistd.h>

#include <thread>

namespace aror {
namespace {

constexpr int StreetFrames = 900;

bool isLoaded()
{
    return WorldLayer::sharedWorldLayer().getCurrentRegion() != nullptr;
}

// The update and the walk of the scene.
const DrawList& runLogic()
{
    director().step(1.0 / Session::FramesPerSecond);
    return director().draw();
}

// The finish is part of what callers time, so the cost of a frame is not just that of handing over
// its draw calls.
void render(Session& session, const DrawList& list)
{
    session.window().draw(list, director().getViewport());
    Renderer::finish();
}

double drawCalls(const DrawList& list)
{
    return static_cast<double>(list.getBatches().size());
}

// Launches, and lets the snow fill the sky.
void settleIn(Session& session)
{
    // The overlays that open at launch are closed only after the wait, and get another second to
    // go away.
    session.launch();
    session.wait(5);
    HUD::commonHUD().closeAllOverlays();
    session.wait(1);
}

// There and back along the first stretch of the street.
void scrollStreet(int frame)
{
    // Rises from 0 to 1 and falls again: frame 0 gives 0, frame 225 gives 0.5 and an offset of
    // -650, frame 450 gives 1 and the far end at -1300.
    const float there = 1 - std::abs(2 * static_cast<float>(frame) / StreetFrames - 1);
    WorldLayer::sharedWorldLayer().getCurrentRegion()->getScrollView()->setOffset({-1300 * there, 0});
}

void measureStreet(Session& session, Figures& figures)
{
    std::vector<double> frames, logic;
    double calls = 0;
    for (int frame = 0; frame < StreetFrames; ++frame) {
        scrollStreet(frame);
        // Carries the list out of the timed logic, so that the same frame can be rendered and
        // counted.
        const DrawList* list = nullptr;
        logic.push_back(secondsTaken([&] { list = &runLogic(); }));
        // A frame is its logic plus its rendering. Moving the street is left out of both.
        frames.push_back(logic.back() + secondsTaken([&] { render(session, *list); }));
        calls = std::max(calls, drawCalls(*list));
    }
    figures.set("frame", percentile(frames, 0.5));
    // Of 900 frames this leaves out the nine slowest, so a single interruption by the system does
    // not decide the figure.
    figures.set("logic", percentile(logic, 0.99));
    figures.set("streetCalls", calls);
}

// Each popup is created inside its callback, so a caller that times the callback includes the
// construction. The HUD is captured through a reference to the shared one, which makes the
// callbacks usable after this function returns.
std::vector<Callback> popupOpeners()
{
    HUD& hud = HUD::commonHUD();
    return {[&] { hud.showStore(); },
            [&] { hud.showShop(); },
            [&] { hud.showSettings(); },
            [&] { hud.showWorkers(); },
            [&] { hud.christmasCallback(); },
            [&] { hud.overlayNeedsDisplay(BusinessPopup::create(RecordId::FirstBusiness)); },
            [&] { hud.overlayNeedsDisplay(ResidentsPopup::create(RecordId::FirstResidence)); },
            [&] { hud.overlayNeedsDisplay(OwnerPopup::create(RecordId::Protagonist)); }};
}

void measureHitches(Session& session, Figures& figures)
{
    // Building and writing a save competes with the popups for the slowest hitch.
    double slowest = secondsTaken([] { JsonHelper::write(buildSavedGame(1)); });
    double calls = 0;
    for (const Callback& open : popupOpeners()) {
        // Includes the first update and scene walk after opening, as that work falls into the same
        // frame for a player.
        slowest = std::max(slowest, secondsTaken([&] {
                               open();
                               runLogic();
                           }));
        // Draw calls are counted once the popup has had time to open fully.
        session.wait(1.5);
        render(session, director().draw());
        calls = std::max(calls, drawCalls(director().draw()));
        HUD::commonHUD().closeAllOverlays();
        session.wait(1);
    }
    figures.set("hitch", slowest);
    figures.set("popupCalls", calls);
}

// Runs the app, and `whenPlayable` once its first playable frame has been shown.
void runApp(const Options& options, const Callback& whenPlayable)
{
    // Lives until app.run has returned, which is why the callback can hold it by reference.
    const auto watcher = std::make_shared<Object>();
    watcher->schedule("watch", {}, [&](float) {
        if (!isLoaded())
            return;
        // Stops watching first, so that `whenPlayable` is handed over only once.
        watcher->unscheduleAll();
        runOnGameThread(whenPlayable);
    });
    DesktopApp app;
    if (const auto error = app.run(options))
        logError("{}", *error);
}

} // namespace

Figures measureReferenceFrame(Session& session)
{
    // Half transparent, so the layers have to be blended and can't simply hide each other.
    constexpr Color Veil{90, 60, 30, 128};
    const auto atlas = Texture::fromImage(Image::filled(1024, 1024, Veil));
    const auto scene = Scene::create();
    // Sizes in the scene are in points. Dividing by this makes a sprite 64 pixels wide however
    // many pixels a point has.
    const float pixelsPerPoint = session.setup.size.height / screenHeight();
    for (int i = 0; i < 4; ++i)
        scene->add(Sprite::create(SpriteFrame::whole(atlas, 1)), screenCentre())->stretchTo(screenSize());
    // The atlas is cut into 16 by 16 cells of 64 pixels, and sprite 17 shows the cell at column 1,
    // row 1. On screen the sprites form 25 columns and 20 rows.
    for (int i = 0; i < 500; ++i) {
        const Size size = Size{64, 64} / pixelsPerPoint;
        const SpriteFrame frame{atlas, {Point{i % 16, i / 16 % 16} / 16, Size{1, 1} / 16}, size, {{}, size}};
        scene->add(Sprite::create(frame), screenSize().at({i % 25 / 26.0 + 0.04, i / 25 / 21.5 + 0.055}));
    }
    director().runWithScene(scene);
    return Value::dictionary(
        {{"frame", medianOf(300, [&] { return secondsTaken([&] { render(session, runLogic()); }); })}});
}

Figures measurePlay(Session& session)
{
    session.window();
    settleIn(session);
    Figures figures;
    measureStreet(session, figures);
    measureHitches(session, figures);
    // The other regions are visited only for the memory they take, after the timings are done.
    for (const int region : {1, 2}) {
        WorldLayer::sharedWorldLayer().switchToRegion(region);
        render(session, runLogic());
    }
    // The peak covers the whole life of the process, so it is read last.
    figures.set("peakMiB", peakMiB());
    return figures;
}

// Nothing is rendered here. The result is the total for all the frames, which is enough for
// comparing one city with another.
Figures measureLogic(Session& session)
{
    settleIn(session);
    const double seconds = secondsTaken([] {
        for (int frame = 0; frame < StreetFrames; ++frame) {
            scrollStreet(frame);
            runLogic();
        }
    });
    return Value::dictionary({{"logic", seconds}});
}

Figures measureRestore(Session& session)
{
    session.start();
    double last = 0;
    // The loop ends right after the frame that loads the region, so `last` is left with the time
    // of that frame. Textures are waited for outside the timing.
    for (int frame = 0; frame < 600 && !isLoaded(); ++frame) {
        textureCache().waitForLoads();
        last = secondsTaken([&] { session.frame(); });
    }
    return Value::dictionary({{"restore", last}});
}

Figures measureGrowth(Session& session, int hours)
{
    settleIn(session);
    // The first entry is taken after an hour of play, so what is filled while warming up does not
    // count as growth. From 200 to 210 MiB is 5 percent. `hours` must be at least 1.
    std::vector<double> afterEachHour;
    for (int minute = 1; minute <= hours * 60; ++minute) {
        session.wait(60);
        render(session, director().draw());
        if (minute % 60 == 0)
            afterEachHour.push_back(residentMiB());
    }
    return Value::dictionary({{"percent", 100 * (afterEachHour.back() / afterEachHour.front() - 1)}});
}

void startApp(const Options& options)
{
    runApp(options, [] {
        // Leaves without running destructors or exit handlers, so that shutting down is not part
        // of the start-up time.
        Renderer::finish();
        _exit(0);
    });
    // Reached only if the app ends before it was playable; the status tells runProgram that the
    // start failed.
    _exit(1);
}

Figures measureMinimised(const Options& options)
{
    constexpr std::chrono::seconds Span{5};
    double percent = 0;
    std::jthread observer;
    // Runs on a thread of its own, because the app's loop has to go on while it sleeps and
    // watches.
    const auto observe = [&] {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&event);
        // Gives the app time to react to being minimised before the counting starts.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double before = cpuSeconds();
        std::this_thread::sleep_for(Span);
        // For example, 0.1 seconds of processor time in 5 seconds are 2 percent. This is stored
        // before the quit event, which lets runApp return and the result be read.
        percent = 100 * (cpuSeconds() - before) / Span.count();
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    };
    runApp(options, [&] { observer = std::jthread(observe); });
    return Value::dictionary({{"percent", percent}});
}

} // namespace aror
