// Measures the game on a full city at 1280 x 720, and prints "name value" lines. Machines differ, so most figures are
// ratios to a reference measured in the same run. docs/performance.md says what each one means.

#include "BusyCity.h"
#include "CommandLine.h"
#include "Scenarios.h"

using namespace aror;

namespace {

// How often the start and away figures are taken. An odd number has a true middle value for the
// median.
constexpr int Runs = 7;

// Prints three significant digits and flushes, so that each figure shows while the next, possibly
// long, measurement is running.
void report(std::string_view name, double value)
{
    fmt::print("{} {:.3g}\n", name, value);
    std::fflush(stdout);
}

// Makes a new session for each call, so that nothing one measurement saves can affect the next.
// The save and the clock are set before the measuring process starts.
Figures inBusyCity(const std::function<Figures(Session&)>& measure, int times = 1, double secondsAway = 0)
{
    Session session;
    useBusyCity(session, times);
    session.moveClock(secondsAway);
    return measureApart(session, [&] { return measure(session); });
}

void reportPlay()
{
    // The unit for the three ratios below: with a reference of 4 ms, a street frame of 6 ms is
    // reported as 1.5.
    const double reference = inBusyCity(measureReferenceFrame)["frame"].toDouble();
    const Figures play = inBusyCity(measurePlay);
    report("reference_frame_ms", reference * 1000);
    report("frame_ratio", play["frame"].toDouble() / reference);
    report("logic_ratio", play["logic"].toDouble() / reference);
    report("hitch_ratio", play["hitch"].toDouble() / reference);
    report("draw_calls_street", play["streetCalls"].toDouble());
    report("draw_calls_popup", play["popupCalls"].toDouble());
    // Takes off what a bare window and its OpenGL context need, which leaves the game's own share.
    report("memory_mib", play["peakMiB"].toDouble() - runProgram("bench-reference").peakMiB);
}

void reportStart()
{
    Session session;
    useBusyCity(session);
    const double reference = medianOf(Runs, [] { return runProgram("bench-reference").seconds; });
    // Starts this same program with the hidden option that main answers with startApp. One session
    // serves all the runs, so the city is prepared once and not timed.
    const double start = medianOf(Runs, [&] { return runProgram("bench", {"--start", session.setup.data}).seconds; });
    report("reference_start_ms", reference * 1000);
    report("start_ratio", start / reference);
}

// Compares ten cities with one. A ratio near 1 means that the logic hardly depends on the size of
// the city, and 10 that it grows in step.
void reportScale()
{
    const auto logic = [](int times) {
        return medianOf(3, [=] { return inBusyCity(measureLogic, times)["logic"].toDouble(); });
    };
    report("scale_ratio", logic(10) / logic(1));
}

void reportAway()
{
    const auto restore = [](double secondsAway) {
        return inBusyCity(measureRestore, 1, secondsAway)["restore"].toDouble();
    };
    // Compares 30 days away with one minute. Each run takes both and the median is of their
    // ratios, so a machine that slows down over time affects both sides alike.
    report("away_ratio", medianOf(Runs, [&] { return restore(30 * 24 * 3600) / restore(60); }));
}

void reportHidden()
{
    report("hidden_cpu_percent",
           inBusyCity([](Session& session) { return measureMinimised(session.setup); })["percent"].toDouble());
}

void reportGrowth()
{
    report("growth_percent",
           inBusyCity([](Session& session) { return measureGrowth(session, 8); })["percent"].toDouble());
}

} // namespace

int main(int count, char** arguments)
{
    // Groups are run in this order, whatever the order on the command line.
    const std::vector<std::pair<std::string, Callback>> groups{{"play", reportPlay},     {"start", reportStart},
                                                               {"scale", reportScale},   {"away", reportAway},
                                                               {"hidden", reportHidden}, {"growth", reportGrowth}};
    std::vector<std::string> wanted;
    Options options;
    CLI::App parser("Measures the game's speed and memory.", "bench");
    // With pairs, the check looks at the first of each, so a new group in the table is accepted
    // here as well.
    parser.add_option("GROUP", wanted, "What to measure; everything, if none is given")->check(CLI::IsMember(groups));
    const auto* start = parser.add_option("--start", options.data, "Only start the app on this data folder")->group("");
    if (const auto status = parseCommandLine(parser, count, arguments))
        return *status;

    // Nothing here needs a display or a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Both variables have to be set before SDL starts, and the programs that are spawned inherit
    // them.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // This does not return, so a process started this way measures nothing itself.
    if (*start)
        startApp(options);
    // Asking whether a name was given, not how often, runs a group once even if it is repeated.
    for (const auto& [name, reportGroup] : groups)
        if (wanted.empty() || std::ranges::count(wanted, name) > 0)
            reportGroup();
}
