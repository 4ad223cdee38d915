#include "endurance/Endurance.h"

#include "Monkey.h"
#include "core/Wallet.h"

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

void playAndWatchWallet(Session& session, int inputs)
{
    const Wallet& wallet = Wallet::sharedWallet();
    for (int i = 0; i < inputs; ++i) {
        feedWatchdog();
        playAtRandom(session, 1);
        ASSERT_GE(std::min({wallet.getCoins(), wallet.getGems(), wallet.getCandyBars(), wallet.getPotions()}), 0);
    }
}

} // namespace aror
