/*
 * Plays one script in a headless game session and turns the outcome into the exit status. The
 * command line fills the session's setup, then a saved game is taken up if one was named, and only
 * then does the script run.
 */
#include "CommandLine.h"
#include "Script.h"

int main(int count, char** arguments)
{
    aror::Session session;
    std::string script;
    std::string save;
    CLI::App parser("Plays the game headless, from a script.", "drive");
    aror::addGameOptions(parser, session.setup);
    parser.add_option("--save", save, "A saved game to start from")->type_name("FILE.json")->check(CLI::ExistingFile);
    parser.add_option("--seed", session.setup.seed, "The same seed gives the same run")->type_name("N");
    parser.add_option("SCRIPT", script, "The script's file, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    if (const auto status = aror::parseCommandLine(parser, count, arguments))
        return *status;

    if (!save.empty() && !session.useSave(engine::readFile(save).value_or("")))
        return 1;
    // The dash is swapped for a path only for reading; playScript still gets it as the script's
    // name.
    return aror::playScript(session, engine::readFile(script == "-" ? "/dev/stdin" : script).value_or(""), script) ? 0
                                                                                                                   : 1;
}
