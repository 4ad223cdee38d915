#include "endurance/Endurance.h"

#include <sys/time.h>
#include <unistd.h>

#include <csignal>

namespace aror {
namespace {

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Ends as a crash would, so that the sanitizer shows where the game was stuck.
void reportHang(int)
{
    constexpr std::string_view Message = "the game hangs\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, Message.data(), Message.size());
    std::raise(SIGSEGV);
}

// Decoding the pictures is most of a start. Done here, it serves every process that this one goes on to fork.
void loadTexturesAhead(Session::Setup& setup)
{
    setup.size = {512, 288};
    assets().setRoot(setup.assets);
    assets().setSearchFolder("SD");
    for (const Value& file : assets().readPropertyList("preload.plist")["textures"].elements())
        textureCache().load(file.text());
}

} // namespace

bool isLongRun()
{
    return toBool(environment("AROR_LONG"));
}

std::uint32_t firstSeed()
{
    return toInt(environment("AROR_SEED"));
}

bool survives(Session& session, const std::function<void()>& run)
{
    loadTexturesAhead(session.setup);
    return session.inEarlierProcess([&] {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int earlierFailures = result.total_part_count();
        std::signal(SIGPROF, reportHang);
        feedWatchdog();
        run();
        feedWatchdog();
        return result.total_part_count() == earlierFailures;
    });
}

void feedWatchdog()
{
    const itimerval patience{.it_value = {.tv_sec = 30}};
    setitimer(ITIMER_PROF, &patience, nullptr);
}

} // namespace aror
