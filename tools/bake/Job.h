#pragma once

#include "Files.h"

#include <array>
#include <functional>

namespace bake {

// One piece of baking that depends on no other.
struct Job {
    Path source;                                 // The file or folder that it is made from.
    std::string inputs;                          // Everything that its result depends on.
    std::function<bool(const Path& output)> run; // Fills an empty folder, laid out like the assets folder.
};

struct Scale {
    const char* folder;
    int pixelsPerPoint;
};

inline constexpr std::array<Scale, 2> scales{{{"HD", 2}, {"SD", 1}}};

// What is to be baked.
struct Plan {
    Path content;
    std::string only;
    std::vector<Job> jobs;

    bool wants(const Path& source) const
    {
        return source.lexically_relative(content).string().find(only) != std::string::npos;
    }
};

void planArt(Plan& plan);
void planFigures(Plan& plan);
void planFiles(Plan& plan);
void planFonts(Plan& plan);
void planSounds(Plan& plan);

} // namespace bake
