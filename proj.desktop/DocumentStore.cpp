/*
 * Keeps the configuration documents and the saved game in one SQLite database, behind a small
 * wrapper that runs a statement and returns the first column of its rows. Opening locks the
 * folder, connects, and moves a damaged database out of the way to start a fresh one. Changes of
 * several statements run in a transaction that is rolled back when a step fails. The wrapper
 * remembers its last failure, from which opening judges damage and other methods take their error
 * texts.
 */
#include "DocumentStore.h"

#include "core/JsonHelper.h"
#include "core/SaveFormat.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <map>

namespace aror {

namespace fs = std::filesystem;

namespace {

// Run in order on every connection, and one failure fails the connection. The last statement's
// answer isn't used: measuring the text of each save makes SQLite read it, so damage there shows
// while the file can still be set aside.
constexpr const char* Setup[]{
    "PRAGMA synchronous = FULL",
    "CREATE TABLE IF NOT EXISTS documents (id TEXT PRIMARY KEY, json TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS saves (number INTEGER PRIMARY KEY, json TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS set_aside (time TEXT DEFAULT CURRENT_TIMESTAMP, json TEXT NOT NULL)",
    "SELECT count(*), max(length(json)) FROM saves",
};

bool setFileAside(const fs::path& file)
{
    std::error_code error;
    fs::path aside;
    // Takes the first free number: with game.db.damaged-1 already there, the file becomes
    // game.db.damaged-2, and the earlier one stays.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside, error);
    if (!error)
        logError("{} is damaged; it has been kept as {}", file.string(), aside.string());
    return !error;
}

// The parser lays its complaint out as a list, over several lines.
std::string inOneLine(std::string complaint)
{
    std::ranges::replace(complaint, '\n', ' ');
    auto words = split(complaint, ' ');
    std::erase_if(words, [](const std::string& word) { return word.empty() || word == "*"; });
    return fmt::format("{}", fmt::join(words, " "));
}

// Reads every document of the folder, by id. Answers what is wrong, if anything.
std::optional<std::string> readDocuments(const fs::path& folder, std::map<std::string, std::string>& documents)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const fs::path& file = entry->path();
        if (file.extension() != ".json")
            continue;
        std::string reason = "it can't be read";
        const auto json = readFile(file);
        if (!json || !JsonHelper::parse(*json, &reason))
            return fmt::format("{}: {}", file.string(), inOneLine(reason));
        documents[file.stem().string()] = *json;
    }
    // A folder that can't be opened and a step that fails both end the loop with `error` set, so a
    // partial reading is refused here. An empty set is refused too, since storing it would delete
    // every document.
    if (error || documents.empty())
        return fmt::format("{}: {}", folder.string(), error ? error.message() : "it holds no documents");
    return std::nullopt;
}

} // namespace

std::unique_ptr<DocumentStore> DocumentStore::open(const fs::path& folder, std::string& error)
{
    auto store = std::make_unique<DocumentStore>();
    std::error_code unmade;
    fs::create_directories(folder, unmade);
    // The lock belongs to the open file, so a child process that inherited it would keep the
    // folder claimed. O_CLOEXEC prevents that.
    store->lockFile = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const fs::path file = folder / "game.db";
    if (store->lockFile < 0)
        error = fmt::format("the data folder {} can't be written: {}", folder.string(),
                            unmade ? unmade.message() : std::strerror(errno));
    else if (flock(store->lockFile, LOCK_EX | LOCK_NB) != 0)
        error = fmt::format("another game is already running on {}", folder.string());
    else if (store->connect(file) || (store->isDamaged() && setFileAside(file) && store->connect(file)))
        return store;
    else
        error = fmt::format("{} can't be opened: {}", file.string(), store->lastError);
    return nullptr;
}

DocumentStore::~DocumentStore()
{
    // The database closes before the lock is released, so the next process can't claim the folder
    // while this one still has the file open.
    database.reset();
    if (lockFile >= 0)
        close(lockFile);
}

std::optional<std::string> DocumentStore::replicate(const fs::path& folder)
{
    std::map<std::string, std::string> documents;
    if (auto problem = readDocuments(folder, documents))
        return problem;
    // Most starts bring nothing new. Writing nothing then is quicker, and works on a full disk.
    const auto isStored = [this](const auto& entry) { return document(entry.first) == entry.second; };
    // Equal counts, with every new document found unchanged, mean that the two sets are the same.
    // The count catches a stored document that the folder no longer has. A failed query counts as
    // 0, which can't match, because `documents` isn't empty here.
    if (run("SELECT id FROM documents").value_or(Rows{}).size() == documents.size() &&
        std::ranges::all_of(documents, isStored))
        return std::nullopt;

    const auto insert = [this](const auto& entry) {
        return run("INSERT INTO documents VALUES (?, ?)", {entry.first, entry.second}).has_value();
    };
    if (inTransaction([&] { return run("DELETE FROM documents") && std::ranges::all_of(documents, insert); }))
        return std::nullopt;
    return "the documents could not be stored: " + lastError;
}

std::string DocumentStore::document(const std::string& id)
{
    const auto rows = run("SELECT json FROM documents WHERE id = ?", {id});
    return rows && !rows->empty() ? rows->front() : "";
}

std::string DocumentStore::loadSave()
{
    // The rows are fetched before the loop starts, newest first, so deleting from the table inside
    // it doesn't disturb it.
    for (const std::string& json : run("SELECT json FROM saves ORDER BY number DESC").value_or(Rows{})) {
        if (isReadableSave(json))
            return json;
        logError("the saved game can't be read; it is set aside, and the one before it is used if there is one");
        unreadableRemains = !inTransaction([&] {
            return run("INSERT INTO set_aside (json) VALUES (?)", {json}) &&
                   run("DELETE FROM saves WHERE json = ?", {json});
        });
    }
    return "{}";
}

bool DocumentStore::save(const std::string& json)
{
    if (unreadableRemains)
        loadSave();
    const bool saved = !unreadableRemains && inTransaction([&] {
        // Keeps the newest save and drops those before it: with saves 4 and 5, 4 goes and the new
        // one becomes 6. On an empty table max is NULL and nothing is deleted.
        return run("DELETE FROM saves WHERE number < (SELECT max(number) FROM saves)") &&
               run("INSERT INTO saves (json) VALUES (?)", {json});
    });
    if (!saved)
        logError("the game could not be saved: {}", lastError);
    return saved;
}

std::vector<std::string> DocumentStore::setAsideSaves()
{
    return run("SELECT json FROM set_aside ORDER BY rowid").value_or(Rows{});
}

bool DocumentStore::connect(const fs::path& file)
{
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    database.reset(opened, sqlite3_close);
    return std::ranges::all_of(Setup, [this](const char* statement) { return run(statement).has_value(); });
}

bool DocumentStore::isDamaged() const
{
    return lastFailure == SQLITE_CORRUPT || lastFailure == SQLITE_NOTADB;
}

std::optional<DocumentStore::Rows> DocumentStore::run(const char* statement,
                                                      const std::vector<std::string_view>& parameters)
{
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database.get(), statement, -1, &prepared, nullptr);
    const Ref<sqlite3_stmt> finalized(prepared, sqlite3_finalize);
    // SQLITE_STATIC makes SQLite use the texts without copying them, so they must live until the
    // statement is finalized, at the end of this method.
    for (int i = 0; prepared && i < std::ssize(parameters); ++i)
        sqlite3_bind_text(prepared, i + 1, parameters[i].data(), static_cast<int>(parameters[i].size()), SQLITE_STATIC);

    Rows rows;
    while (prepared && (result = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        rows.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, 0));
    }
    if (result == SQLITE_DONE)
        return rows;
    lastFailure = result;
    lastError = sqlite3_errmsg(database.get());
    return std::nullopt;
}

bool DocumentStore::inTransaction(const std::function<bool()>& work)
{
    if (run("BEGIN IMMEDIATE") && work() && run("COMMIT"))
        return true;
    // Goes past run(), which would replace the failed step's error with the rollback's own if no
    // transaction had begun.
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace aror
