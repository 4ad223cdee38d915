// Plans the jobs for fonts/.

#include "BitmapFont.h"
#include "Job.h"
#include "PropertyList.h"
#include "Recipe.h"
#include "SystemFonts.h"

#include <charconv>
#include <fmt/format.h>

namespace bake {
namespace {

// A name under which the game asks for a TrueType font.
struct Alias {
    std::string name;
    Path face;
    double scale = 1;
};

// Takes exactly "#rrggbb". For "#ff8000" the value is 0xff8000, which gives red 255/255 = 1, green
// 128/255 = 0.502 and blue 0. The end pointer must be reached, so a stray letter such as "g" is
// refused, and `colour` changes only on success.
bool readColour(const std::string& word, Colour& colour)
{
    unsigned value = 0;
    const auto* end = word.data() + word.size();
    if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, value, 16).ptr != end)
        return false;
    colour = {(value >> 16) / 255.0, (value >> 8 & 255) / 255.0, (value & 255) / 255.0};
    return true;
}

// Applies one line of a recipe to the style. A later line of the same kind replaces what an
// earlier one set.
bool readStep(const Recipe& recipe, const Recipe::Step& step, FontStyle& style)
{
    const auto& words = step.words;
    if (words[0] == "face") {
        // The recipe is split into words, so a name such as "Some Sans Bold" is put together again
        // with single spaces.
        const auto name = fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " "));
        style.face = findFont(name).value_or("");
        return !style.face.empty() ||
               fail(recipe.file, step.line, fmt::format("the font \"{}\" is not installed", name));
    }
    if (words[0] == "fill" && words.size() == 3 && readColour(words[1], style.top) &&
        readColour(words[2], style.bottom))
        return true;
    if (words[0] == "ink" && words.size() == 2 && readColour(words[1], style.ink))
        return true;
    return fail(recipe.file, step.line, "expected \"face NAME\", \"fill #rrggbb #rrggbb\" or \"ink #rrggbb\"");
}

// Takes the lengths from the options and the face and colours from the steps, and stops at the
// first bad step. An empty result means that the fault has been reported.
std::optional<FontStyle> readStyle(const Recipe& recipe)
{
    FontStyle style{.name = recipe.name,
                    .size = recipe.option("size"),
                    .lineHeight = recipe.option("line"),
                    .raise = recipe.option("raise"),
                    .spacing = recipe.option("spacing"),
                    .outline = recipe.option("outline"),
                    .shadow = recipe.option("shadow")};
    for (const auto& step : recipe.steps)
        if (!readStep(recipe, step, style))
            return std::nullopt;

    // Raise and spacing may be negative, so they are not checked. An alias needs none of these
    // lengths, which is why this counts only for names that end in ".fnt".
    const bool measured = style.size > 0 && style.lineHeight > 0 && style.outline >= 0 && style.shadow >= 0;
    if (style.face.empty() || (recipe.name.ends_with(".fnt") && !measured)) {
        recipe.fault("a font needs a face, and a bitmap font a size and a line height too");
        return std::nullopt;
    }
    return style;
}

// Copies each face beside the list and enters it there under its bare file name. Aliases that
// share a face write the same file again, with the same bytes.
bool bakeAliases(const std::vector<Alias>& aliases, const Path& output)
{
    PropertyList list;
    for (const auto& alias : aliases) {
        auto entry = list.top().addDictionary(alias.name);
        entry.set("file", alias.face.filename());
        entry.set("scale", fmt::format("{:g}", alias.scale));
        if (!copyFile(alias.face, output / alias.face.filename()))
            return false;
    }
    return list.save(output / "fonts.plist");
}

} // namespace

void planFonts(Plan& plan)
{
    const auto folder = plan.content / "fonts";
    if (!plan.wants(folder))
        return;

    std::vector<FontStyle> styles;
    std::vector<Alias> aliases;
    std::string inputs;
    for (const auto& [name, recipe] :
         readRecipes(folder, {"size", "line", "raise", "spacing", "outline", "shadow", "scale"})) {
        // One bad recipe drops all the font jobs, as the bitmap fonts share a page and the aliases
        // share a list.
        const auto style = readStyle(recipe);
        if (!style)
            return;
        if (name.ends_with(".fnt"))
            styles.push_back(*style);
        else
            aliases.push_back({name, style->face, recipe.option("scale", 1)});
        // The digest stands in for the font file, so replacing an installed font bakes again even
        // if no recipe changed.
        inputs += recipe.text + digest(readFile(style->face).value_or(""));
    }

    // Aliases do not depend on the scale, so one job serves both. The jobs run after this function
    // has returned, hence the captures by value.
    if (!aliases.empty())
        plan.jobs.push_back({folder, inputs, [=](const Path& output) { return bakeAliases(aliases, output); }});
    if (!styles.empty())
        for (const auto scale : scales)
            plan.jobs.push_back({folder, scale.folder + inputs, [=](const Path& output) {
                                     return bakeBitmapFonts(styles, scale.pixelsPerPoint, output / scale.folder);
                                 }});
}

} // namespace bake
