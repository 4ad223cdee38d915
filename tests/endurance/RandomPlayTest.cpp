#include "Monkey.h"
#include "core/GameState.h"
#include "core/JsonHelper.h"
#include "core/SaveBuilder.h"
#include "core/SaveFormat.h"
#include "endurance/Endurance.h"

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
    return keys.contains(key);
}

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

// A line for each value that only one of the two has, or that is not the same in both.
std::string differences(const Value& stored, const Value& rebuilt)
{
    Leaves before;
    Leaves after;
    collectLeaves(stored, "", before);
    collectLeaves(rebuilt, "", after);
    for (const auto& [path, text] : after)
        before.emplace(path, "absent");
    std::string lines;
    for (const auto& [path, text] : before)
        if (const std::string now = after.emplace(path, "absent").first->second; now != text)
            lines += fmt::format("{} was {} and is {}\n", path, text, now);
    return lines;
}

// Even seeds begin with a new game, odd ones with the full city.
class RandomPlay : public GameTest, public testing::WithParamInterface<int> {
protected:
    void playRounds(int rounds)
    {
        game.launch();
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            playAndWatchWallet(game, InputsPerRound);
            ASSERT_TRUE(returnToMap(game)) << "the map takes no touches\n" << describeScreen();
        }
        // The end comes in the middle of something, and not always with a warning.
        playAndWatchWallet(game, 10);
        if (randomBelow(4) > 0)
            game.enterBackground();
        EXPECT_TRUE(assets().getMissing().empty());
    }

    void expectSameCityRestored()
    {
        const Value stored = game.saved();
        if (!isCurrentSave(stored) || stored == fixture("full-city.json"))
            return;
        setWallClock([&stored] { return stored["timestamp"].toInt64(); });
        Value rebuilt;
        GameState::whenLoaded([&rebuilt] { rebuilt = buildSavedGame(1); });
        game.launch();
        EXPECT_EQ(differences(stored, rebuilt), "") << JsonHelper::write(stored);
    }
};

TEST_P(RandomPlay, BreaksNothingAndLosesNothing)
{
    if (!isLongRun() && GetParam() >= 4)
        GTEST_SKIP() << "only in the long run";
    const int lives = isLongRun() ? 10 : 2;
    const int roundsPerLife = isLongRun() || GetParam() % 2 == 0 ? 4 : 2;
    game.setup.seed = (firstSeed() + GetParam()) * 100;
    seedRandom(game.setup.seed);
    if (GetParam() % 2 == 1)
        game.useSave(JsonHelper::write(fixture("full-city.json")));

    for (int life = 1; life <= lives; ++life) {
        ASSERT_TRUE(survives(game, [&] { playRounds(roundsPerLife); })) << "in life " << life;
        EXPECT_TRUE(survives(game, [&] { expectSameCityRestored(); })) << "after life " << life;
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
