#include "DocumentStore.h"
#include "core/GameState.h"
#include "core/JsonHelper.h"
#include "core/Wallet.h"
#include "endurance/Endurance.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace aror {
namespace {

// The saving process does nothing but store saves, so that nearly every kill comes in the middle of one.
class KilledWhileSaving : public GameTest {
protected:
    // The length changes from each save to the next, as it does in play.
    std::string saveNumber(int revision) const
    {
        std::string json = pattern + std::string(revision * 2750 % 9000, ' ');
        for (auto at = json.find(Blank); at != json.npos; at = json.find(Blank))
            json.replace(at, Blank.size(), std::to_string(revision));
        return json;
    }

    std::unique_ptr<DocumentStore> openStore() const
    {
        std::string error;
        auto store = DocumentStore::open(game.setup.data, error);
        EXPECT_EQ(error, "");
        return store;
    }

    // Writes a byte to `progress` as it begins, and one for each save that the store has confirmed.
    [[noreturn]] void saveForEver(int revision, int progress) const
    {
        const auto store = openStore();
        while (store && write(progress, ".", 1) == 1 && store->save(saveNumber(++revision))) {
        }
        _exit(1);
    }

    // Answers the last revision that was confirmed before the kill.
    int killASaver(int revision) const
    {
        int progress[2];
        EXPECT_EQ(pipe(progress), 0);
        const pid_t saver = fork();
        if (saver == 0)
            saveForEver(revision, progress[1]);
        close(progress[1]);
        char mark = 0;
        EXPECT_EQ(read(progress[0], &mark, 1), 1);
        // The first save shows how long one takes on this disk; the kill comes within the next two.
        const auto began = std::chrono::steady_clock::now();
        revision += read(progress[0], &mark, 1) == 1;
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - began) * randomBetween(0, 2));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
        while (read(progress[0], &mark, 1) == 1)
            ++revision;
        close(progress[0]);
        return revision;
    }

    static constexpr std::string_view Blank = "REVISION";
    const std::string pattern = JsonHelper::write(
        withValueAt(withValueAt(fixture("full-city.json"), "savegamerev", Blank), "wallet.coins", Blank));
};

TEST_F(KilledWhileSaving, TheNextStartHasThePreviousSaveOrTheNewOne)
{
    const int kills = isLongRun() ? 200 : 30;
    int revision = 1;
    int halfWritten = 0;
    game.useSave(saveNumber(revision));
    for (int i = 0; i < kills; ++i) {
        const int confirmed = killASaver(revision);
        halfWritten += std::filesystem::exists(game.setup.data / "game.db-journal");
        const auto store = openStore();
        ASSERT_TRUE(store);
        const std::string found = store->loadSave();
        revision = found == saveNumber(confirmed) ? confirmed : confirmed + 1;
        ASSERT_TRUE(found == saveNumber(revision)) << "after save " << confirmed << " it has " << found;
        ASSERT_TRUE(store->setAsideSaves().empty());
    }
    fmt::print("{} kills over {} saves; {} left a transaction open\n", kills, revision, halfWritten);

    game.launch();
    EXPECT_EQ(GameState::sharedState().getRev(), revision);
    EXPECT_EQ(Wallet::sharedWallet().getCoins(), revision);
}

} // namespace
} // namespace aror
