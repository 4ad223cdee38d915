/*
 * Plays the game with random inputs through several lives, each in a process of its own, and
 * checks after each that the saved game gives back the same city. playRounds() watches the wallet,
 * the way back to the map and the return of the trays. expectSameCityRestored() then launches from
 * what was saved, builds a save again as soon as the game has loaded, and compares the two value
 * by value. The saved game links one life to the next, while the clock is moved on in between.
 */
#include "Monkey.h"
#include "core/GameState.h"
#include "core/JsonHelper.h"
#include "core/SaveBuilder.h"
#include "core/SaveFormat.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "core/WorldLayer.h"
#include "endurance/Endurance.h"
#include "map/Region.h"
#include "map/Transporter.h"
#include "ui/HUD.h"

namespace aror {
namespace {

constexpr int Seeds = 16;
constexpr int InputsPerRound = 125;

using Leaves = std::map<std::string, std::string>;

// What a restored game need not write as it found it.
bool mayDiffer(const std::string& key)
{
    static const std::set<std::string> keys{
        "savegamerev",  "timestamp",         "statetime",     "rentTime",    "time",
        "elapsed-time", "elfcount",          "timetillspawn", "elixirTimer", "activeDuration",
        "objectives",   "totalelvesspawned", "stories",
    };
    // A key named here is passed over at any depth, together with everything below it.
    return keys.contains(key);
}

// Paths begin with a dot, as in ".wallet.coins". List elements that have an id are named by it, so
// a list written in another order is still the same. An empty list or dictionary leaves no trace.
void collectLeaves(const Value& tree, const std::string& path, Leaves& leaves)
{
    if (tree.isText())
        leaves[path] = tree.text();
    for (const auto& [key, member] : tree.members())
        if (!mayDiffer(key))
            collectLeaves(member, path + "." + key, leaves);
    for (int i = 0; i < std::ssize(tree.elements()); ++i)
        collectLeaves(tree.at(i), path + "." + (tree.at(i).has("id") ? tree.at(i)["id"].text() : std::to_string(i)),
                      leaves);
}

// A mission that was on offer is offered again from the pool, and a job whose owner was on the way there is running.
bool isResumed(std::string_view path, const std::string& before, const std::string& after)
{
    if (!path.starts_with(".missions.current.") || !path.ends_with(".state"))
        return false;
    // Only these directions pass: a mission's own state may go from 1 to 0, and the state of one
    // of its goals from 0 to 1. The reverse counts as a difference.
    return path.find(".goals.") == path.npos ? before == "1" && after == "0" : before == "0" && after == "1";
}

// A line for each value that only one of the two has, or that is not the same in both.
std::string differences(const Value& stored, const Value& rebuilt)
{
    Leaves before;
    Leaves after;
    collectLeaves(stored, "", before);
    collectLeaves(rebuilt, "", after);
    // Adds the paths that only the rebuilt save has, so that the one loop below meets every path.
    // Paths already there keep their text.
    for (const auto& [path, text] : after)
        before.emplace(path, "absent");
    std::string lines;
    for (const auto& [path, text] : before)
        if (const std::string now = after.emplace(path, "absent").first->second;
            now != text && !isResumed(path, text, now))
            lines += fmt::format("{} was {} and is {}\n", path, text, now);
    return lines;
}

bool traysAreBackOrHaveReason()
{
    // A worker in the transporter, level 1 or a covered HUD excuses the missing trays. Otherwise
    // the store button has to be on screen.
    const bool riding = WorldLayer::sharedWorldLayer().getCurrentRegion()->getTransporter()->getWorkerView() != nullptr;
    return riding || User::defaultUser().getLevel() == 1 || HUD::commonHUD().isCovered() ||
           isOnScreen("control:cid-hudbutton-store");
}

// Who lives or works where is written twice: by the building, and by the worker.
void expectWorkersAndBuildingsAgree(const Value& save)
{
    // A multiset, so that a worker entered twice at one building doesn't pass for one entered
    // once. A worker with both a residence and a business counts once for each.
    std::multiset<std::string> byBuildings;
    std::multiset<std::string> byWorkers;
    for (const auto& [key, region] : save["regions"].members()) {
        for (const Value& building : region["buildings"].elements())
            for (const Value& worker : building["workers"].elements())
                byBuildings.insert(worker.text() + " at " + building["id"].text());
        for (const Value& worker : region["characters"].elements())
            for (const char* place : {"residencekey", "businesskey"})
                if (worker.has(place))
                    byWorkers.insert(worker["id"].text() + " at " + worker[place].text());
    }
    EXPECT_EQ(byBuildings, byWorkers);
}

class RandomPlay : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Even seeds begin with a new game, odd ones with the full city. Half of each get a push towards the later
    // missions.
    void setTheStage()
    {
        // By the remainder of the parameter divided by 4: 0 is a plain new game, 1 the full city,
        // 2 a new game with cheap progress, and 3 the full city with later missions open again. A
        // new game leaves `start` empty, and no save is stored.
        if (GetParam() % 2 == 1)
            start = fixture("full-city.json");
        if (GetParam() % 4 == 2)
            makeProgressCheap();
        if (GetParam() % 4 == 3)
            reopenLaterMissions();
        if (start)
            game.useSave(JsonHelper::write(start));
    }

    void makeProgressCheap()
    {
        changeDocument("gameconfig", "initialcoins", 1'000'000);
        changeDocument("gameconfig", "initialgems", 1000);
        // From level 3 on, the experience asked for is 40 times the level: 120 for level 3, 400
        // for level 10.
        for (int level = 3; level <= document("levels")["data"].size(); ++level)
            changeDocument("levels", fmt::format("data.{}.xp", level), 40 * level);
    }

    void reopenLaterMissions()
    {
        Value::Elements collected = start["missions"]["collected"].elements();
        // Keeps at least 4 missions and drops at least 2: of 20, between 4 and 18 stay. The list
        // must have 6 or more. The whole section is then replaced, so missions that were under way
        // go as well.
        collected.resize(4 + randomBelow(static_cast<int>(collected.size()) - 5));
        start.set("missions", Value::dictionary({{"missionsLevel", 1}, {"collected", Value::array(collected)}}));
    }

    void playAndWatchWallet(int inputs)
    {
        const Wallet& wallet = Wallet::sharedWallet();
        for (int i = 0; i < inputs; ++i) {
            // Fed before each input, so that the time allowed counts for one input and not for the
            // whole life.
            feedWatchdog();
            playAtRandom(game, 1);
            ASSERT_GE(std::min({wallet.getCoins(), wallet.getGems(), wallet.getCandyBars(), wallet.getPotions()}), 0);
            if (const Node* front = HUD::commonHUD().getFrontScreen())
                screensSeen.insert(typeid(*front).name());
        }
    }

    void playRounds(int rounds)
    {
        game.launch();
        // A failed ASSERT leaves only the function it stands in, so the loop has to look for
        // failures from playAndWatchWallet() itself.
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            playAndWatchWallet(InputsPerRound);
            ASSERT_TRUE(returnToMap(game)) << "the map takes no touches\n" << describeScreen();
            ASSERT_TRUE(game.waitUntil(traysAreBackOrHaveReason, 3)) << "the trays stay away\n" << describeScreen();
        }
        // The end comes in the middle of something, and not always with a warning.
        playAndWatchWallet(10);
        if (randomBelow(4) > 0)
            game.enterBackground();
        EXPECT_TRUE(assets().getMissing().empty());
        fmt::print("{} rides, {} purchases, screens: {}\n", game.countInRecord("Transporter Dropped Visitor"),
                   game.countInRecord("iappurchase"), fmt::join(screensSeen, " "));
    }

    void expectSameCityRestored()
    {
        const Value stored = game.saved();
        // Without a current save there is nothing to compare.
        if (!isCurrentSave(stored))
            return;
        expectWorkersAndBuildingsAgree(stored);
        // The clock stands at the moment of the save, so that no time seems to have passed that
        // would change the city on loading.
        setWallClock([&stored] { return stored["timestamp"].toInt64(); });
        Value rebuilt;
        // Has to be set before the launch. The save is built right on loading, before the game
        // moves on from what it has read.
        GameState::whenLoaded([&rebuilt] { rebuilt = buildSavedGame(1); });
        game.launch();
        EXPECT_EQ(differences(stored, rebuilt), "") << JsonHelper::write(stored);
    }

    Value start;
    // Printed, to show how far the play got.
    std::set<std::string> screensSeen;
};

TEST_P(RandomPlay, BreaksNothingAndLosesNothing)
{
    // The first four parameters cover each way of setting the stage once.
    if (!isLongRun() && GetParam() >= 4)
        GTEST_SKIP() << "only in the long run";
    const int lives = isLongRun() ? 10 : 2;
    const int roundsPerLife = isLongRun() ? 4 : 2;
    // The seeds lie 100 apart: parameter 3 gets 300 by default, and 500 with AROR_SEED at 2.
    game.setup.seed = (firstSeed() + GetParam()) * 100;
    seedRandom(game.setup.seed);
    setTheStage();
    // Whatever the first restoring loses would otherwise be missing on both sides of every later comparison.
    if (GetParam() % 4 == 1) {
        EXPECT_TRUE(survives(game, [&] { expectSameCityRestored(); })) << "before any play";
    }

    for (int life = 1; life <= lives; ++life) {
        // A life that fails ends the test, as the next would build on its save. A failed
        // comparison is noted, and the play goes on.
        ASSERT_TRUE(survives(game, [&] { playRounds(roundsPerLife); })) << "in life " << life;
        EXPECT_TRUE(survives(game, [&] { expectSameCityRestored(); })) << "after life " << life;
        // Adds between 1 and 1,000,000 to the clock. Drawing the exponent makes short and long
        // breaks equally likely.
        game.moveClock(std::pow(10, randomBetween(0, 6)));
    }
    const Value last = game.saved();
    EXPECT_GE(last["user"]["level"].toInt(), 2) << "it never got through the onboarding";
    fmt::print("reached level {} with {} missions collected\n", last["user"]["level"].text(),
               last["missions"]["collected"].size());
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0, Seeds));

} // namespace
} // namespace aror
