#pragma once

#include "Recipe.h"
#include "Wave.h"

namespace bake {

// The sound recipes and the scores of a folder, and the programs that perform them.
class Studio {
public:
    explicit Studio(const Path& folder);

    const std::map<std::string, Recipe>& recipes() const { return m_recipes; }

    // The text of the recipe and of all that it draws on. Nothing, with a report, if some of that is missing.
    std::optional<std::string> inputs(const Recipe& recipe, size_t depth = 0) const;

    // Writes "<name>.ogg" into the folder, which also serves for scratch files.
    bool bake(const Recipe& recipe, const Path& folder) const;

private:
    struct Score {
        Path file;
        int line = 0;
        std::string text;
    };

    void readScores(const Path& file);
    std::optional<Wave> render(const Recipe& recipe, const Path& scratch) const;
    std::optional<Wave> renderLayer(const Recipe& recipe, const Recipe::Step& step, const Path& scratch) const;
    static bool perform(const Score& score, const Path& samples);

    std::map<std::string, Recipe> m_recipes;
    std::map<std::string, Score> m_scores;
};

} // namespace bake
