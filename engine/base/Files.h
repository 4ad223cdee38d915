#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Leaves either the old file or the whole new one, whatever happens on the way.
bool replaceFile(const std::filesystem::path& path, std::string_view content);

} // namespace engine
