/*
 * Turns planned jobs into files in the assets folder, by way of a cache whose folders are named by
 * a digest of what goes into each result. Jobs first run side by side and fill the cache; only
 * when all threads have ended are the results copied over, one at a time. The manifest remembers
 * which result each installed file came from, so unchanged files are not copied again and stale
 * ones can be found. A failed job leaves no result behind, so the next bake tries it again.
 */
#include "Oven.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <fstream>
#include <glib.h>
#include <map>
#include <set>
#include <thread>
#include <unistd.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

// For each file that we put in the assets folder, the key of the result that it came from.
using Manifest = std::map<std::string, std::string>;

constexpr auto manifestName = ".baked";
constexpr auto cacheLifetime = std::chrono::days(3);

Manifest readManifest(const Path& assets)
{
    Manifest manifest;
    std::ifstream stream(assets / manifestName);
    // A line is a key, a space and a name. Keys hold no spaces, so the rest of the line is the
    // name, even one like "HD/two words.png".
    for (std::string key, name; stream >> key >> std::ws && std::getline(stream, name);)
        manifest[name] = key;
    return manifest;
}

void writeManifest(const Path& assets, const Manifest& manifest)
{
    std::string text;
    for (const auto& [name, key] : manifest)
        text += fmt::format("{} {}\n", key, name);
    writeFile(assets / manifestName, text);
}

// The error is ignored because the access check settles it: if the user's folder is missing or not
// writable, the cache goes inside the assets folder.
Path cacheFolder(const Path& assets)
{
    const Path shared = Path(g_get_user_cache_dir()) / "vavedazaz-aror" / "bake";
    std::error_code error;
    fs::create_directories(shared, error);
    return access(shared.c_str(), W_OK) == 0 ? shared : assets / ".cache";
}

// Age counts from the last use, not from the baking, since ensureResult() renews the time of each
// result that it finds.
void pruneCache(const Path& cache)
{
    std::error_code error;
    for (const auto& result : foldersIn(cache))
        if (const auto used = fs::last_write_time(result, error);
            !error && used < fs::file_time_type::clock::now() - cacheLifetime)
            fs::remove_all(result, error);
}

// Returns whether the job had to run. The result appears whole or not at all, as other bakes may be at work too.
bool ensureResult(const Job& job, const Path& result)
{
    std::error_code error;
    // Setting the time also tests for the result: it fails if the folder is not there.
    fs::last_write_time(result, fs::file_time_type::clock::now(), error);
    if (!error)
        return false;

    // Thread ids differ between running threads, so no two bakes on this machine fill the same
    // folder.
    const Path unfinished = fmt::format("{}-{}", result.string(), gettid());
    // The rename can fail because another bake has put the same result there first. That one
    // serves as well, and ours is removed below.
    if (makeFolder(unfinished) && job.run(unfinished))
        fs::rename(unfinished, result, error);
    fs::remove_all(unfinished, error);
    return true;
}

void inParallel(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    // hardware_concurrency() may return 0 when it does not know. The threads join when this vector
    // is destroyed, which comes before `next` goes, so all work is done on return.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread([&] {
            // Each index is handed out once, and a thread that finishes early simply takes the
            // next.
            for (size_t index = next++; index < count; index = next++)
                work(index);
        });
}

void install(const Job& job, const Path& result, const Path& assets, Manifest& manifest, std::set<std::string>& current)
{
    std::error_code error;
    for (const auto& file : filesBelow(result)) {
        const auto name = file.lexically_relative(result).string();
        // The first source to make a name keeps it; a second one in the same bake is a fault.
        if (!current.insert(name).second)
            fail(job.source, 0, fmt::format("another source makes {} too", name));
        else if (manifest[name] != result.filename() || !fs::exists(assets / name, error))
            manifest[name] = copyFile(file, assets / name) ? result.filename() : "unwritten";
    }
}

} // namespace

void bakeInto(const Path& assets, const Plan& plan)
{
    const auto cache = cacheFolder(assets);
    // The digest of the running program is part of each key, so a rebuilt tool bakes everything
    // afresh.
    const auto baker = digest(readFile("/proc/self/exe").value_or(""));

    // Sized beforehand, so that each thread writes only its own element and needs no lock.
    std::vector<Path> results(plan.jobs.size());
    std::atomic<int> baked = 0;
    inParallel(plan.jobs.size(), [&](size_t index) {
        const auto& job = plan.jobs[index];
        const auto name = job.source.lexically_relative(plan.content).string();
        results[index] = cache / digest(fmt::format("{}\n{}\n{}", baker, name, job.inputs));
        baked += ensureResult(job, results[index]);
    });

    auto manifest = readManifest(assets);
    std::set<std::string> current;
    for (size_t index = 0; index < results.size(); ++index)
        install(plan.jobs[index], results[index], assets, manifest, current);

    // After a partial or failed bake, files can be absent from `current` although their sources
    // still exist, so nothing may be removed then.
    if (plan.only.empty() && !anyFailure()) {
        std::error_code error;
        for (const auto& [name, key] : manifest)
            if (!current.contains(name))
                fs::remove(assets / name, error);
        std::erase_if(manifest, [&](const auto& entry) { return !current.contains(entry.first); });
    }
    // Written even after a fault, so that the files copied so far are known to the next bake.
    writeManifest(assets, manifest);
    pruneCache(cache);

    if (!anyFailure())
        fmt::print("bake: {} baked, {} unchanged\n", baked.load(), results.size() - baked);
}

} // namespace bake
