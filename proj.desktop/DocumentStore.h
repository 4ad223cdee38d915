#pragma once

#include "Prelude.h"

struct sqlite3;

namespace aror {

// The desktop's document database: one SQLite file with the configuration documents and the saved game.
//
// A save replaces the last one in one durable transaction, and that last one is kept. A save that can't be read is
// set aside in a table of its own, never overwritten, and the kept one takes its place.
class DocumentStore {
public:
    // Makes the folder if need be, and claims it for this process. On failure `error` says why, in one line.
    static std::unique_ptr<DocumentStore> open(const std::filesystem::path& folder, std::string& error);
    ~DocumentStore();

    // Replaces the documents with the folder's JSON files, or changes nothing and answers what is wrong.
    std::optional<std::string> replicate(const std::filesystem::path& folder);
    // Empty for an unknown id.
    std::string document(const std::string& id);

    // An empty JSON object when there is no game yet.
    std::string loadSave();
    // A failure is logged, and leaves the last save whole.
    bool save(const std::string& json);
    // Oldest first.
    std::vector<std::string> setAsideSaves();

private:
    using Rows = std::vector<std::string>;

    bool connect(const std::filesystem::path& file);
    bool isDamaged() const;
    // The first column of each row; nothing on failure.
    std::optional<Rows> run(const char* statement, const std::vector<std::string_view>& parameters = {});
    bool inTransaction(const std::function<bool()>& work);

    Ref<sqlite3> database;
    // An unreadable save could not be set aside. Nothing is saved over it until it can.
    bool unreadableRemains = false;
    int lastFailure = 0;
    std::string lastError;
    int lockFile = -1;
};

} // namespace aror
