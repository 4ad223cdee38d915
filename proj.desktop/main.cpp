/*
 * Fills the options from the command line and runs the game with them. A status from the parser
 * ends the program before the app is made.
 */
#include "CommandLine.h"
#include "DesktopApp.h"

int main(int count, char** arguments)
{
    aror::Options options;
    CLI::App parser("A casual city-building game.", "vavedazaz-aror");
    parser.set_version_flag("--version", "Vavedazaz Aror " AROR_VERSION);
    aror::addGameOptions(parser, options);
    if (const auto status = aror::parseCommandLine(parser, count, arguments))
        return *status;

    aror::DesktopApp app;
    const auto error = app.run(options);
    if (error)
        fmt::print(stderr, "vavedazaz-aror: {}\n", *error);
    return error ? 1 : 0;
}
