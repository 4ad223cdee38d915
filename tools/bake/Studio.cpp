/*
 * Makes sound files out of recipes by running sox, abc2midi and fluidsynth. A Studio reads the
 * recipes and scores of a folder once, and planSounds adds a job for each recipe that is sound and
 * no ingredient. The job calls bake, which has render mix one layer per step; a layer is
 * synthesised, performed from a score, or rendered from another recipe in turn. Samples pass
 * between the programs as raw files in a scratch folder. A recipe must have passed inputs before
 * it is baked, as the rendering looks up names without checking them.
 */
#include "Studio.h"

#include "Job.h"

#include <fmt/format.h>
#include <glib.h>
#include <memory>
#include <sstream>

namespace bake {
namespace {

using Command = std::vector<std::string>;

const Command sox{"sox", "-R", "--single-threaded"}; // The same noise every time; the jobs are parallel already.
constexpr auto soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double effectLoudness = -17;
constexpr double loopLoudness = -23;
constexpr double effectWindow = 0.2;

// Runs a program, without a shell. These programs go on after a mistake, so a warning counts as a failure too.
bool run(Command command, const Path& source, int line)
{
    // The list points into the words of `command`, which is this function's own copy, and ends
    // with a null pointer as g_spawn_sync requires.
    std::vector<char*> arguments;
    for (auto& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    g_autofree gchar* output = nullptr;
    g_autofree gchar* errors = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors,
                      &status, &error))
        return fail(source, line, error->message);

    // Both streams are searched before the exit status is looked at, so that a failure is reported
    // in the program's own words where it gave any.
    std::istringstream report(std::string(output) + errors);
    for (std::string text; std::getline(report, text);)
        for (const auto* sign : {"WARN", "FAIL", "Warning in", "Error in", "error:"})
            if (text.find(sign) != text.npos)
                return fail(source, line, fmt::format("{} says: {}", command[0], text));
    return status == 0 || fail(source, line, fmt::format("{} failed", command[0]));
}

Command join(std::initializer_list<Command> pieces)
{
    Command command;
    for (const auto& piece : pieces)
        command.insert(command.end(), piece.begin(), piece.end());
    return command;
}

// How sox is told of a file that holds a Wave's bytes.
Command raw(const Path& file)
{
    // Raw samples have no header, so sox needs the format spelled out for reading and writing
    // alike. Its options apply to the file named after them.
    return {"-t", "f32", "-r", std::to_string(Wave::rate), "-c", std::to_string(Wave::channels), file};
}

} // namespace

Studio::Studio(const Path& folder) : m_recipes(readRecipes(folder, {"loop", "gain", "ingredient"}))
{
    for (const auto& file : filesIn(folder, ".abc"))
        readScores(file);
}

void Studio::readScores(const Path& file)
{
    // The added line break lets the search find a tune on the very first line. It also keeps the
    // line number right: as many breaks come before `start` as there are lines above the tune.
    const auto text = '\n' + readFile(file).value_or("");
    for (auto start = text.find("\nX:"); start != text.npos; start = text.find("\nX:", start + 1)) {
        // A tune ends at a blank line. If there is none, the length comes out larger than the text
        // and substr takes all that is left.
        const Score score{file, lineAt(text, static_cast<ptrdiff_t>(start)),
                          text.substr(start + 1, text.find("\n\n", start) - start - 1) + '\n'};
        std::istringstream stream(score.text);
        std::string title;
        // The inner call reads the X: line, and the outer one replaces it with the line after.
        std::getline(std::getline(stream, title), title);
        if (!title.starts_with("T:") || !m_scores.emplace(title.substr(2), score).second)
            fail(file, score.line, "the line after X: must give the tune a title (T:) of its own");
    }
}

std::optional<std::string> Studio::inputs(const Recipe& recipe, size_t depth) const
{
    // Without a loop, the recipes on a chain all differ, so the depth cannot exceed their number.
    // Two recipes that name each other are caught at depth 3.
    if (depth > m_recipes.size()) {
        recipe.fault(fmt::format("{} is made from itself", recipe.name));
        return std::nullopt;
    }

    auto text = recipe.text;
    for (const auto& [line, words] : recipe.steps) {
        const auto name = words.size() > 1 ? words[1] : "";
        if (words[0] == "score" && m_scores.contains(name)) {
            text += m_scores.at(name).text;
        } else if (words[0] == "sound" && m_recipes.contains(name)) {
            const auto more = inputs(m_recipes.at(name), depth + 1);
            if (!more)
                return std::nullopt;
            text += *more;
        } else if (words[0] != "synth") {
            // An unknown kind of step ends up here, and so does a score or sound whose name is
            // missing or unknown.
            fail(recipe.file, line, fmt::format("there is no {} \"{}\"", words[0], name));
            return std::nullopt;
        }
    }
    return text;
}

bool Studio::perform(const Score& score, const Path& samples)
{
    // Both files lie beside the samples: "before.raw" gives "before.abc" and "before.mid".
    const auto notation = Path(samples).replace_extension(".abc");
    const auto midi = Path(samples).replace_extension(".mid");

    // The blank lines keep the line numbers in abc2midi's messages true.
    return writeFile(notation, std::string(score.line - 1, '\n') + score.text) &&
           run({"abc2midi", notation, "-o", midi}, score.file, score.line) &&
           run({"fluidsynth", "-niq", "-g", "0.3", "-r", std::to_string(Wave::rate), "-T", "raw", "-O", "float", "-F",
                samples, soundFont, midi},
               score.file, score.line);
}

std::optional<Wave> Studio::renderLayer(const Recipe& recipe, const Recipe::Step& step, const Path& scratch) const
{
    const auto& words = step.words;
    // A nested recipe uses the same two files. It has returned its wave in memory by the time this
    // layer writes `before`, so neither disturbs the other.
    const auto before = scratch / "before.raw";
    const auto after = scratch / "after.raw";

    Command command;
    if (words[0] == "synth") {
        // The step's words, "synth" included, are the sox effect itself, applied to an empty input
        // (-n).
        command = join({sox, {"-r", std::to_string(Wave::rate), "-c", "1", "-n"}, raw(after), words});
    } else {
        if (words[0] == "score") {
            if (!perform(m_scores.at(words[1]), before))
                return std::nullopt;
        } else if (const auto wave = render(m_recipes.at(words[1]), scratch);
                   !wave || !writeFile(before, wave->bytes())) {
            return std::nullopt;
        }
        // The first two words are the kind and the name; the rest are sox effects, so "score March
        // reverb 20" passes on "reverb 20".
        command = join({sox, raw(before), raw(after), Command(words.begin() + 2, words.end())});
    }

    const auto bytes = run(command, recipe.file, step.line) ? readFile(after) : std::nullopt;
    return bytes ? std::optional(Wave::fromBytes(*bytes)) : std::nullopt;
}

std::optional<Wave> Studio::render(const Recipe& recipe, const Path& scratch) const
{
    Wave wave;
    for (const auto& step : recipe.steps) {
        const auto layer = renderLayer(recipe, step, scratch);
        if (!layer)
            return std::nullopt;
        wave.mix(*layer);
    }

    const double loop = recipe.option("loop");
    if (wave.peak() < 0.001F || wave.seconds() < loop) {
        recipe.fault(fmt::format("{} is silent, or shorter than its loop", recipe.name));
        return std::nullopt;
    }
    // Loudness is set last, on the samples as wrap or trimTail left them. The gain moves the
    // target: a loop with gain=3 aims at -20 instead of -23.
    if (loop > 0) {
        wave.wrap(loop);
        wave.setLoudness(loopLoudness + recipe.option("gain"), loop);
    } else {
        wave.trimTail();
        wave.setLoudness(effectLoudness + recipe.option("gain"), effectWindow);
    }
    return wave;
}

bool Studio::bake(const Recipe& recipe, const Path& folder) const
{
    // The name is fixed, so jobs that run at the same time need different output folders.
    const auto scratch = folder / "scratch";
    const auto mix = scratch / "mix.raw";
    const auto wave = makeFolder(scratch) ? render(recipe, scratch) : std::nullopt;
    const bool baked =
        wave && writeFile(mix, wave->bytes()) &&
        run(join({sox, raw(mix), {"-C", "4", folder / (recipe.name + ".ogg")}}), recipe.file, recipe.line);
    // With an error code, remove_all does not throw for a file it cannot delete, and a failed
    // clean-up leaves the result of the bake as it is.
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
    return baked;
}

void planSounds(Plan& plan)
{
    const auto folder = plan.content / "sounds";
    if (!plan.wants(folder))
        return;

    // Each job holds a share of the Studio, which therefore lives until the last job is gone. It
    // is const, as the jobs may read it at the same time.
    const auto studio = std::make_shared<const Studio>(folder);
    for (const auto& entry : studio->recipes()) {
        const auto& recipe = entry.second;
        // Ingredients go through inputs too, so that their faults are reported even when no recipe
        // uses them.
        if (const auto inputs = studio->inputs(recipe); inputs && !recipe.options.contains("ingredient"))
            plan.jobs.push_back(
                {recipe.file, *inputs, [studio, recipe](const Path& output) { return studio->bake(recipe, output); }});
    }
}

} // namespace bake
