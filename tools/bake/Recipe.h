#pragma once

#include "Files.h"

#include <map>

namespace bake {

// A section of a recipe file: "[name] option=value ...", and the lines of words under it. "# " starts a comment.
struct Recipe {
    struct Step {
        int line = 0;
        std::vector<std::string> words;
    };

    std::string name;
    Path file;
    int line = 0;
    std::map<std::string, double> options;
    std::vector<Step> steps;
    std::string text; // Its words, whatever the comments and the spacing.

    double option(const std::string& key, double otherwise = 0) const;
    bool fault(std::string_view message) const { return fail(file, line, message); }
};

// The recipes of a folder's ".recipes" files, by name. Reports a name that is used twice and an unknown option.
std::map<std::string, Recipe> readRecipes(const Path& folder, const std::vector<std::string>& knownOptions);

} // namespace bake
