#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Lines below this level are dropped; it starts at Warning.
void setLogLevel(LogLevel level);
bool isLogged(LogLevel level);
// Hands every line, of whatever level, to `listener` as well. Pass nothing to stop.
void setLogListener(std::function<void(LogLevel, std::string_view)> listener);
// May be called from any thread.
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... arguments)
{
    writeLog(LogLevel::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... arguments)
{
    writeLog(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... arguments)
{
    writeLog(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... arguments)
{
    writeLog(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

} // namespace engine
