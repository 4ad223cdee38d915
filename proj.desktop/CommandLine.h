#pragma once

#include "Options.h"

#include <CLI/CLI.hpp>

// The options that every program around the game shares. The parser is slow to compile: include this from main() only.
namespace aror {

inline void addGameOptions(CLI::App& parser, Options& options)
{
    parser.add_option("--data", options.data, "Where the saved game and the settings live")->type_name("DIR");
    parser.add_option("--documents", options.documents, "The configuration documents")->type_name("DIR");
    parser.add_option("--assets", options.assets, "The baked assets")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseWindowSize(text).value(); },
            "The window's size in pixels")
        ->type_name("WxH")
        ->check([](const std::string& text) { return parseWindowSize(text) ? "" : WindowSizeRule; });
    parser.add_option("--backend", options.backend, "The backend server; without one nothing is sent")
        ->type_name("URL")
        ->check([](const std::string& url) {
            return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
        });
    parser.add_flag_callback(
        "--verbose", [] { setLogLevel(LogLevel::Debug); }, "Log everything");
}

// Answers the status to exit with at once: 0 after --help or --version, 2 for a bad option.
inline std::optional<int> parseCommandLine(CLI::App& parser, int count, char** arguments)
{
    try {
        parser.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return 2;
    }
}

} // namespace aror
