/*
 * Reads, writes and lists files for the bake, and keeps one failure flag for the whole process.
 * Helpers that meet a fault hand the reason to fail(), which prints it and sets the flag, and give
 * their caller false or nothing. The flag is never cleared, so anyFailure() answers for whatever
 * has gone wrong so far on any thread. Listing is the exception: it reports no errors.
 */
#include "Files.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <fstream>
#include <glib.h>
#include <mutex>
#include <set>
#include <sstream>

namespace bake {
namespace {

std::atomic<bool> failed = false;

template <typename Iterator, typename Filter>
std::vector<Path> list(const Path& folder, Filter wanted)
{
    std::vector<Path> paths;
    std::error_code error;
    // With an error code, file system faults do not throw. A missing folder ends the loop before
    // its first turn, and a fault midway keeps the paths found so far.
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error))
        if (!entry->path().filename().string().starts_with('.') && wanted(*entry))
            paths.push_back(entry->path());
    // Directory order is unspecified; sorting makes each run see the files in the same order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool isFile(const std::filesystem::directory_entry& entry)
{
    std::error_code error;
    return entry.is_regular_file(error);
}

} // namespace

bool fail(const Path& file, int line, std::string_view message)
{
    static std::mutex mutex;
    // Guarded by the mutex, since jobs call this from several threads.
    static std::set<std::string> printed; // Both scales meet the same faults.

    const auto text = fmt::format("{}{}: error: {}", file.string(), line > 0 ? fmt::format(":{}", line) : "", message);
    const std::lock_guard lock(mutex);
    if (printed.insert(text).second)
        fmt::print(stderr, "{}\n", text);
    failed = true;
    return false;
}

bool anyFailure()
{
    return failed;
}

std::optional<std::string> readFile(const Path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        fail(file, 0, "cannot be read");
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, not of `stream`, and still yields an empty
    // string rather than nothing.
    bytes << stream.rdbuf();
    return bytes.str();
}

bool writeFile(const Path& file, std::string_view bytes)
{
    if (!makeFolder(file.parent_path()))
        return false;
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a full disk shows up in good() below.
    stream.close();
    return stream.good() || fail(file, 0, "cannot be written");
}

bool copyFile(const Path& from, const Path& to)
{
    const auto bytes = readFile(from);
    return bytes && writeFile(to, *bytes);
}

bool makeFolder(const Path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error || fail(folder, 0, error.message());
}

std::vector<Path> filesIn(const Path& folder, std::string_view ending)
{
    return list<std::filesystem::directory_iterator>(
        folder, [&](const auto& entry) { return isFile(entry) && entry.path().string().ends_with(ending); });
}

std::vector<Path> filesBelow(const Path& folder)
{
    return list<std::filesystem::recursive_directory_iterator>(folder, isFile);
}

std::vector<Path> foldersIn(const Path& folder)
{
    return list<std::filesystem::directory_iterator>(folder, [](const auto& entry) {
        std::error_code error;
        return entry.is_directory(error);
    });
}

int lineAt(std::string_view text, ptrdiff_t offset)
{
    const auto before = text.substr(0, std::max<ptrdiff_t>(offset, 0));
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

std::string digest(std::string_view bytes)
{
    // GLib allocates the hex text; it is copied into the returned string before g_autofree
    // releases it.
    g_autofree gchar* text =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    return text;
}

} // namespace bake
