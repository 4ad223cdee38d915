#pragma once

#include "engine/Engine.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace engine {

inline void PrintTo(Point point, std::ostream* out)
{
    *out << point.x << ", " << point.y;
}

inline void PrintTo(Color color, std::ostream* out)
{
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

// A running scene of 100 by 100 points, an empty asset folder, and a trace that callbacks write their names into. The
// engine's singletons have no teardown, so each test needs a process of its own.
class EngineTest : public testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60;

    EngineTest()
    {
        std::filesystem::create_directories(folder);
        assets().setRoot(folder);
        setLogListener([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning)
                log.emplace_back(line);
        });
        director().setFrameSize({100, 100});
        director().setDesignHeight(100);
        scene = Scene::create();
        director().runWithScene(scene);
        director().step(0);
    }

    ~EngineTest() override
    {
        setLogListener({});
        std::filesystem::remove_all(folder);
    }

    static void useBakedAssets(int scale = 1)
    {
        assets().setRoot(AROR_ASSETS);
        assets().setSearchFolder(scale == 1 ? "SD" : "HD");
        director().setContentScale(static_cast<float>(scale));
    }

    static void wait(double seconds = Frame)
    {
        for (long frames = std::lround(seconds / Frame); frames > 0; --frames)
            director().step(Frame);
    }

    static void tap(Point place)
    {
        touchDispatcher().began(place);
        touchDispatcher().ended(place);
    }

    // A callback that adds `word` to the trace.
    Callback note(std::string word)
    {
        return [this, word] { trace += (trace.empty() ? "" : " ") + word; };
    }

    // What was noted since the last call.
    std::string noted() { return std::exchange(trace, {}); }

    const std::filesystem::path folder = testing::TempDir() + fmt::format("aror-engine-{}", getpid());
    std::vector<std::string> log;
    Ref<Scene> scene;

private:
    std::string trace;
};

} // namespace engine
