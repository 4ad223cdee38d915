/*
 * Turns ".recipes" files into a map of recipes. readRecipes cuts each line into words; a "[name]"
 * line opens a recipe, with its options read by readOption, and the lines below it become the
 * recipe's steps. Faults are reported on the way and do not empty the result, so a recipe with a
 * bad option is still in the map.
 */
#include "Recipe.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <sstream>

namespace bake {
namespace {

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Only a "#" that stands alone as a word ends the line, so "F#4" is an ordinary word.
    for (std::string word; stream >> word && word != "#";)
        words.push_back(word);
    return words;
}

void readOption(Recipe& recipe, const std::string& word, const std::vector<std::string>& knownOptions)
{
    const auto equals = word.find('=');
    const auto key = word.substr(0, equals);
    // A bare word counts as 1: "loop" sets loop to 1, and "gain=-3" sets gain to -3.
    const auto number = equals == word.npos ? "1" : word.substr(equals + 1);
    const auto* end = number.data() + number.size();
    if (std::find(knownOptions.begin(), knownOptions.end(), key) == knownOptions.end())
        recipe.fault(fmt::format("there is no option \"{}\"", key));
    else if (number.empty() || std::from_chars(number.data(), end, recipe.options[key]).ptr != end)
        recipe.fault(fmt::format("{} must be a number", key));
}

} // namespace

double Recipe::option(const std::string& key, double otherwise) const
{
    const auto found = options.find(key);
    return found == options.end() ? otherwise : found->second;
}

std::map<std::string, Recipe> readRecipes(const Path& folder, const std::vector<std::string>& knownOptions)
{
    std::map<std::string, Recipe> recipes;
    for (const auto& file : filesIn(folder, ".recipes")) {
        std::istringstream stream(readFile(file).value_or(""));
        Recipe* recipe = nullptr;
        int number = 0;
        for (std::string line; std::getline(stream, line);) {
            ++number;
            const auto words = wordsOf(line);
            if (words.empty())
                continue;

            if (words[0].starts_with('[') && words[0].ends_with(']')) {
                const auto name = words[0].substr(1, words[0].size() - 2);
                if (name.empty() || name.find('/') != name.npos || recipes.contains(name))
                    fail(file, number, fmt::format("\"{}\" is taken, or is no file name", name));
                // The pointer stays valid while further recipes are added, as a std::map does not
                // move its elements.
                recipe = &(recipes[name] = {name, file, number});
                for (size_t index = 1; index < words.size(); ++index)
                    readOption(*recipe, words[index], knownOptions);
            } else if (recipe) {
                recipe->steps.push_back({number, words});
            } else {
                fail(file, number, "a recipe starts with its [name]");
                break;
            }
            // The heading is included, so a changed option changes the text as much as a changed
            // step does.
            recipe->text += fmt::format("{}\n", fmt::join(words, " "));
        }
    }
    return recipes;
}

} // namespace bake
