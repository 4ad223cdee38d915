/*
 * Takes the time, memory and processor use of this process and of others. Figures from a separate
 * process come back as a JSON file in the session's data folder, while a program run by name is
 * judged by its exit status and resource usage. A failure in either ends the benchmark, so no
 * figure is reported from a broken run.
 */
#include "Measuring.h"

#include "core/JsonHelper.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

namespace aror {
namespace {

constexpr double KiBPerMiB = 1024;

[[noreturn]] void giveUp(std::string_view what)
{
    fmt::print(stderr, "bench: {} failed\n", what);
    std::exit(1);
}

// Reads the number that follows the label in Linux's own account of this process, which is in KiB.
double statusMiB(std::string_view field)
{
    const std::string status = readFile("/proc/self/status").value_or("");
    return toDouble(status.substr(status.find(field) + field.size())) / KiBPerMiB;
}

} // namespace

double secondsTaken(const Callback& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Picks the nearest sample and never averages two: of 900 samples, 0.99 gives index 890. There
// must be at least one sample; sorting touches only the copy passed in.
double percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    return samples[std::lround(fraction * static_cast<double>(samples.size() - 1))];
}

double medianOf(int runs, const std::function<double()>& measure)
{
    std::vector<double> samples(runs);
    std::ranges::generate(samples, measure);
    return percentile(samples, 0.5);
}

Figures measureApart(Session& session, const std::function<Figures()>& measure)
{
    const auto file = [&] { return session.setup.data / "figures.json"; };
    if (!session.inEarlierProcess([&] { return replaceFile(file(), JsonHelper::write(measure())); }))
        giveUp("a measurement");
    return JsonHelper::parse(readFile(file()).value_or("")).value_or(Value());
}

ProcessCost runProgram(const std::string& name, std::vector<std::string> arguments)
{
    // Goes in before the pointers are taken, as an insertion could move the strings they point to.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // A null pointer marks the end of the argument list.
    pointers.push_back(nullptr);

    // Starts as a failure, so that a program that can't be spawned is not taken for a success.
    int status = 1;
    rusage usage{};
    const double seconds = secondsTaken([&] {
        // Unlike waitpid, wait4 also tells what this one child has used.
        if (pid_t child = 0; posix_spawn(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) == 0)
            wait4(child, &status, 0, &usage);
    });
    if (status != 0)
        giveUp(name);
    // Linux gives ru_maxrss in KiB.
    return {seconds, static_cast<double>(usage.ru_maxrss) / KiBPerMiB};
}

double residentMiB()
{
    return statusMiB("VmRSS:");
}

double peakMiB()
{
    return statusMiB("VmHWM:");
}

// Counts the processor time of all threads in the process, so it can run faster than the wall
// clock.
double cpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace aror
