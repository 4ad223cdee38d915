// Turns the text sources of a content folder into the files that the game loads. See docs/assets.md.

#include "Oven.h"

#include <fmt/format.h>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool partial = arguments.size() == 4 && arguments[2] == "--only";
    if (arguments.size() != 2 && !partial) {
        fmt::print(stderr, "usage: bake CONTENT_DIR ASSETS_DIR [--only SUBSTRING]\n");
        return 2;
    }

    bake::Plan plan{arguments[0], partial ? arguments[3] : ""};
    if (std::error_code error; !std::filesystem::is_directory(plan.content, error)) {
        bake::fail(plan.content, 0, "is not a folder");
        return 1;
    }

    bake::planSounds(plan); // The longest jobs start first.
    bake::planArt(plan);
    bake::planFigures(plan);
    bake::planFonts(plan);
    bake::planFiles(plan);
    bake::bakeInto(arguments[1], plan);
    return bake::anyFailure() ? 1 : 0;
}
