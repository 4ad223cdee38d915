/*
 * Reads whole files and replaces them by way of a draft beside the target, which is renamed over
 * it once it is on disk.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool writeDurably(const std::filesystem::path& path, std::string_view content)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    // A short write counts as failure, and fsync comes before the rename so that the new name
    // never precedes its content.
    const bool written = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    return close(file) == 0 && written;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed, hence the separate check.
    if (!file || std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool replaceFile(const std::filesystem::path& path, std::string_view content)
{
    const std::filesystem::path draft = path.string() + ".new";
    if (writeDurably(draft, content) && rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

} // namespace engine
