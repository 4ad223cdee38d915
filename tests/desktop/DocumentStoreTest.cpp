/*
 * Exercises the store that keeps saves and documents in a database on disk. Each test gets its own
 * folder and an open store, and reopening stands for a new start of the game. The cases damage
 * saves, the database file or the documents, or make writing fail, and check that the last good
 * state is still returned and that damaged data is kept.
 */
#include "DocumentStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace aror {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Builds a save that passes as whole. Its quotes and its letter outside ASCII must survive storage
// unchanged, and the padding makes it as large as a test needs.
std::string savedGame(int revision, std::size_t padding = 0)
{
    return fmt::format(R"({{"savegamerev": "{}", "stateVersion": "1", "timestamp": "1", "wallet": {{"coins": "5"}},
        "regions": {{"a": "it's \"Ž\"{}"}}}})",
                       revision, std::string(padding, ' '));
}

// While it lives no file can grow beyond that many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        // By default this signal ends the process when a file passes the limit; ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &former);
        // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
        // raise it again in the destructor.
        const rlimit limit{bytes, former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &former); }

private:
    rlimit former{};
};

class DocumentStoreTest : public testing::Test {
protected:
    DocumentStoreTest()
    {
        fs::create_directories(documents);
        reopen();
    }

    ~DocumentStoreTest() override { fs::remove_all(root); }

    void reopen()
    {
        // The old store must be closed before the new one opens, as a second one on the same data
        // is refused.
        store.reset();
        store = DocumentStore::open(data, error);
    }

    // The temporary stream closes at the end of the statement, so the file is complete on return.
    void write(const std::string& name, std::string_view content) const { std::ofstream(documents / name) << content; }

    // The process id keeps test processes that run at the same time apart. The two paths below are
    // built from this one, so it has to be declared first.
    const fs::path root = fs::temp_directory_path() / fmt::format("aror-store-{}", getpid());
    const fs::path data = root / "new/data";
    const fs::path documents = root / "documents";
    std::unique_ptr<DocumentStore> store;
    std::string error;
};

TEST_F(DocumentStoreTest, TheLastSaveOutlivesTheStore)
{
    EXPECT_EQ(store->loadSave(), "{}");
    for (const int revision : {1, 2, 3})
        EXPECT_TRUE(store->save(savedGame(revision)));
    reopen();
    EXPECT_EQ(store->loadSave(), savedGame(3));
}

TEST_F(DocumentStoreTest, AnUnreadableSaveIsSetAsideForGoodAndTheKeptOneUsed)
{
    // One text is not even JSON, the other is JSON without the parts a current game needs.
    const std::string cutOff = savedGame(3).substr(0, 40);
    const std::string incomplete = R"({"savegamerev": "3", "stateVersion": "1"})";
    store->save(savedGame(1));
    store->save(savedGame(2));
    for (const std::string& unreadable : {cutOff, incomplete}) {
        store->save(unreadable);
        reopen();
        EXPECT_EQ(store->loadSave(), savedGame(2));
    }
    // Further good saves must not push out the ones set aside, which stay in their order.
    for (const int revision : {3, 4, 5})
        store->save(savedGame(revision));
    EXPECT_THAT(store->setAsideSaves(), ElementsAre(cutOff, incomplete));
}

TEST_F(DocumentStoreTest, ADamagedDatabaseIsKeptBesideANewOne)
{
    const std::string rubbish(5000, 'x');
    for (const char* kept : {"game.db.damaged-1", "game.db.damaged-2"}) {
        // Closes the database before its file is overwritten. In the second round the first
        // damaged copy already exists, so the number has to rise.
        store.reset();
        std::ofstream(data / "game.db") << rubbish;
        reopen();
        ASSERT_TRUE(store) << error;
        EXPECT_TRUE(store->save(savedGame(1)));
        EXPECT_EQ(readFile(data / kept), rubbish);
    }
}

TEST_F(DocumentStoreTest, ASecondGameOnTheSameDataIsRefused)
{
    EXPECT_FALSE(DocumentStore::open(data, error));
    EXPECT_THAT(error, AllOf(HasSubstr("already running"), HasSubstr(data.string())));
    EXPECT_TRUE(store->save(savedGame(1)));
}

TEST_F(DocumentStoreTest, AFailedWriteLeavesTheLastSaveWhole)
{
    store->save(savedGame(1));
    store->save(savedGame(2));
    // The first fails before the database is touched, the second halfway through it.
    for (const rlim_t room : {0, 50'000}) {
        {
            const FullDisk disk(room);
            // The padding of 200000 bytes makes the save larger than either limit. The inner block
            // lifts the limit again before the store is read.
            EXPECT_FALSE(store->save(savedGame(3, 200'000)));
        }
        EXPECT_EQ(store->loadSave(), savedGame(2));
    }
    EXPECT_TRUE(store->save(savedGame(4)));
    reopen();
    EXPECT_EQ(store->loadSave(), savedGame(4));
}

TEST_F(DocumentStoreTest, AReplicationReplacesEveryDocumentOrNone)
{
    write("a.json", "{}");
    write("b.json", "{}");
    write("notes.txt", "no document");
    EXPECT_EQ(store->replicate(documents), std::nullopt);

    write("a.json", "[1]");
    // The first file is valid and the second lacks a colon on its third line, so the new content
    // of the first must not be taken over either.
    write("b.json", "{\n\"x\": 1,\n\"y\" 2\n}");
    EXPECT_THAT(store->replicate(documents).value_or(""),
                AllOf(HasSubstr("b.json: Line 3"), HasSubstr("Missing ':'"), testing::Not(HasSubstr("\n"))));
    EXPECT_THAT(store->replicate(root / "absent").value_or(""), HasSubstr("absent"));
    EXPECT_EQ(store->document("a"), "{}");

    fs::remove(documents / "b.json");
    EXPECT_EQ(store->replicate(documents), std::nullopt);
    EXPECT_EQ(store->document("a"), "[1]");
    // A document whose file is gone disappears from the store as well and reads as an empty text.
    EXPECT_EQ(store->document("b"), "");
}

} // namespace
} // namespace aror
