/*
 * Turns a script into one flat list of lines, with includes already expanded, and plays it through
 * runCommand. Nothing is played unless the whole script parses. Each stretch that ends in a
 * restart or kill runs in a child process, and the last stretch runs in this one; the data folder
 * and the clock carry the story from one to the next. The first failure ends it all.
 */
#include "Script.h"

#include "Commands.h"
#include "Targets.h"

namespace aror {
namespace {

// Ends a script that includes itself.
constexpr int DeepestInclude = 8;

struct Line {
    // Where it stands, after the includes that led there, as in "script:3 > shop.txt:12".
    std::string place;
    Words words;
};

using Lines = std::vector<Line>;

// Words are apart by spaces, except between quotes, which stay in the word. # begins a comment.
Words splitIntoWords(std::string_view line)
{
    // Each space outside quotes opens a new word, so runs of spaces leave empty ones, which are
    // erased at the end. A quote that is never closed takes in the rest of the line, # included.
    Words words(1);
    bool quoted = false;
    for (const char character : line) {
        quoted = quoted != (character == '"');
        if (!quoted && character == '#')
            break;
        if (quoted || !std::isspace(static_cast<unsigned char>(character)))
            words.back() += character;
        else
            words.emplace_back();
    }
    std::erase(words, "");
    return words;
}

bool fail(const Line& line, std::string_view reason)
{
    // Puts what the script printed so far ahead of the message.
    std::fflush(stdout);
    fmt::print(stderr, "{}: {}\n  {}\n{}", line.place, fmt::join(line.words, " "), reason, describeScreen());
    return false;
}

// An included script's $1, $2, ... stand for the words after its name.
std::string withArguments(std::string script, const Words& include)
{
    for (std::size_t i = 2; i < include.size(); ++i) {
        const std::string mark = fmt::format("${}", i - 1);
        // The search goes on behind the inserted text, so an argument that contains its own mark
        // can't loop for ever.
        for (auto at = script.find(mark); at != script.npos; at = script.find(mark, at + include[i].size()))
            script.replace(at, mark.size(), include[i]);
    }
    return script;
}

bool parse(std::string_view script, const std::filesystem::path& file, const std::string& from, int depth, Lines& lines)
{
    int number = 0;
    for (const std::string& text : split(script, '\n')) {
        const Line line{fmt::format("{}{}:{}", from, file.filename().string(), ++number), splitIntoWords(text)};
        if (line.words.size() >= 2 && line.words[0] == "include") {
            const auto included = file.parent_path() / line.words[1];
            const auto content = readFile(included);
            if (!content || depth >= DeepestInclude)
                return fail(line, "it can't be included");
            if (!parse(withArguments(*content, line.words), included, line.place + " > ", depth + 1, lines))
                return false;
        } else if (!line.words.empty()) {
            lines.push_back(line);
        }
    }
    return true;
}

bool playLines(Session& session, Lines::const_iterator first, Lines::const_iterator last)
{
    for (; first != last; ++first) {
        if (const auto failure = runCommand(session, first->words))
            return fail(*first, *failure);
        // Asked after each line, so the message names the line that brought the gap to light.
        if (const auto& missing = assets().getMissing(); !missing.empty())
            return fail(*first, fmt::format("assets are missing: {}", fmt::join(missing, ", ")));
    }
    return true;
}

bool endsProcess(const Line& line)
{
    return line.words[0] == "restart" || line.words[0] == "kill";
}

} // namespace

bool playScript(Session& session, std::string_view script, const std::filesystem::path& file)
{
    Lines lines;
    if (!parse(script, file, "", 0, lines))
        return false;
    auto first = lines.begin();
    // The line that ended a stretch becomes a launch and opens the next one. Of "launch, tap,
    // restart 2h, tap", a child plays the first two, the clock moves two hours, and this process
    // plays launch and the last tap.
    for (auto last = first; (last = std::find_if(first, lines.end(), endsProcess)) != lines.end(); first = last) {
        const auto later = last->words.size() > 1 ? parseDuration(last->words[1]) : 0.0;
        if (!later || last->words.size() > 2)
            return fail(*last, "expected at most a duration");
        const bool held = session.inEarlierProcess([&] {
            const bool played = playLines(session, first, last);
            // A kill skips this, so the game gets no chance to save on its way out.
            if (played && last->words[0] == "restart" && session.isLaunched())
                session.enterBackground();
            return played;
        });
        if (!held)
            return false;
        session.moveClock(*later);
        last->words = {"launch"};
    }
    return playLines(session, first, lines.end());
}

} // namespace aror
