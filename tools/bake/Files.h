#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

// Prints "file:line: message" (line 0 is left out) and makes the bake fail. Returns false, for `return fail(...)`.
bool fail(const Path& file, int line, std::string_view message);
bool anyFailure();

// These report their own failures.
std::optional<std::string> readFile(const Path& file);
bool writeFile(const Path& file, std::string_view bytes);
bool copyFile(const Path& from, const Path& to);
bool makeFolder(const Path& folder);

// Sorted, and empty for a folder that does not exist.
std::vector<Path> filesIn(const Path& folder, std::string_view ending = {});
std::vector<Path> filesBelow(const Path& folder);
std::vector<Path> foldersIn(const Path& folder);

int lineAt(std::string_view text, ptrdiff_t offset);
std::string digest(std::string_view bytes);

} // namespace bake
