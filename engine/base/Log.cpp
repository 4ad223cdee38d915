/*
 * Formats log lines and passes them to stderr, to a listener, or to both. One process-wide Log
 * holds the state; its lock covers the logger and the listener, while the level is atomic so that
 * isLogged() can read it without locking.
 */
#include "engine/base/Log.h"

#include "engine/base/Ref.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace engine {
namespace {

struct Log {
    Log()
    {
        logger.set_pattern("%H:%M:%S %^%l%$: %v");
        // The logger lets everything through, because isLogged() does the filtering.
        logger.set_level(spdlog::level::debug);
    }

    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::atomic<LogLevel> level = LogLevel::Warning;
    std::function<void(LogLevel, std::string_view)> listener;
    // Recursive, so that a listener may itself write a log line.
    std::recursive_mutex lock;
};

Log& theLog()
{
    static Immortal<Log> log;
    return log.value;
}

} // namespace

void setLogLevel(LogLevel level)
{
    theLog().level = level;
}

bool isLogged(LogLevel level)
{
    return level >= theLog().level;
}

void setLogListener(std::function<void(LogLevel, std::string_view)> listener)
{
    const std::lock_guard guard(theLog().lock);
    theLog().listener = std::move(listener);
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments)
{
    // Indexed by LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum Levels[]{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                 spdlog::level::err};
    Log& log = theLog();
    const std::lock_guard guard(log.lock);
    // Skips the formatting when nobody would get the line.
    if (!isLogged(level) && !log.listener)
        return;
    const std::string line = fmt::vformat(format, arguments);
    if (isLogged(level))
        log.logger.log(Levels[static_cast<int>(level)], spdlog::string_view_t(line));
    if (log.listener)
        log.listener(level, line);
}

} // namespace engine
