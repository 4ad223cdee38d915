/*
 * Plays the game on damaged documents and saved games, and expects it to survive. For the broad
 * test, damages are listed from all documents and a busy city, packed into batches, applied to the
 * trees and written out as text; a separate process then plays with those texts in place of the
 * stored ones. The other tests remove a few keys or cut a text short, and check what is logged,
 * kept or set aside. The random choices follow seeds that are set before each batch, so the order
 * of the calls that draw numbers matters.
 */
#include "Monkey.h"
#include "buildings/BuildingController.h"
#include "characters/CharacterController.h"
#include "core/GameState.h"
#include "core/JsonHelper.h"
#include "core/SaveFormat.h"
#include "core/TouchDBHelper.h"
#include "core/WorldLayer.h"
#include "endurance/Damage.h"
#include "endurance/Endurance.h"
#include "map/Region.h"
#include "ui/HUD.h"

namespace aror {
namespace {

namespace fs = std::filesystem;

constexpr int Shards = 12;
// Stands in Damage::document for the saved game, beside the ids that come from the documents
// folder.
constexpr const char* Save = "saved game";

using Batch = std::vector<Damage>;

// A start is dear, so each takes several damages that do not hide each other. One that takes a whole section away
// would hide much in the other documents too, and so gets less company.
std::vector<Batch> inBatches(std::vector<Damage> damages)
{
    constexpr int Capacity = 12;
    // The leading "data" does not count as depth. So "data.*" has depth 1 and weighs 4, or 8 in
    // "regions", while "data.*.xp" has depth 2 and weighs 1, or 4 in "regions". In the save,
    // "wallet" weighs 8 and "wallet.coins" 1. Anything in "gameconfig" weighs 1.
    const auto weight = [](const Damage& damage) {
        const bool vital = damage.document == Save || damage.document == "regions";
        const std::size_t depth = damage.path.size() - (damage.path[0] == "data" && damage.path.size() > 1);
        return depth > 1 || damage.document == "gameconfig" ? (damage.document == "regions" ? 4 : 1) : vital ? 8 : 4;
    };
    // Shuffled so that a batch mixes documents, and so that the few batches of a short run are a
    // sample that changes with the seed.
    for (int i = 1; i < std::ssize(damages); ++i)
        std::swap(damages[i], damages[randomBelow(i + 1)]);

    std::vector<Batch> batches;
    for (const Damage& damage : damages) {
        const auto hasRoom = [&](const Batch& batch) {
            int load = weight(damage);
            // One overlap is enough to refuse the batch: the damage itself weighs at least 1, and
            // 1 + 12 is over the capacity.
            for (const Damage& other : batch)
                load += other.overlaps(damage) ? Capacity : weight(other);
            return load <= Capacity;
        };
        // The damage goes to the first batch with room, or else opens a new one. No single weight
        // is above 8, so a new batch can hold it.
        const auto batch = std::ranges::find_if(batches, hasRoom);
        (batch == batches.end() ? batches.emplace_back() : *batch).push_back(damage);
    }
    return batches;
}

// Opens the panels of the trays and of some things on the street, and pokes at each.
void tour(Session& session)
{
    HUD& hud = HUD::commonHUD();
    const auto poke = [&] {
        session.wait(0.5);
        playAtRandom(session, 3);
        hud.closeAllOverlays();
    };
    playAtRandom(session, 5);
    for (const auto open : {&HUD::showStore, &HUD::showShop, &HUD::showWorkers, &HUD::christmasCallback}) {
        (hud.*open)();
        poke();
    }
    // There must be a current region here; playBriefly() checks that before it calls this.
    const Region& street = *WorldLayer::sharedWorldLayer().getCurrentRegion();
    for (int i = 0; i < 6; ++i) {
        // Even turns take a building and odd ones a character, three of each. The views are
        // fetched anew each time, because poke() plays on in between, and there may be none to
        // choose from.
        const auto views = i % 2 ? street.getCharacterController()->getViews().values()
                                 : street.getBuildingController()->getViews().values();
        if (!views.empty())
            randomOf(views)->selected();
        poke();
    }
    session.away(7200);
    playAtRandom(session, 20);
}

class DamagedData : public GameTest {
protected:
    std::vector<std::string> documentIds() const
    {
        // The set sorts the ids. A directory is listed in no particular order, and without the
        // sorting the same seed could shuffle the damages differently elsewhere.
        std::set<std::string> ids;
        for (const auto& entry : fs::directory_iterator(game.setup.documents))
            ids.insert(entry.path().stem().string());
        return {ids.begin(), ids.end()};
    }

    // The full city with something of every kind under way, so that it has every kind of key.
    Value busyCity()
    {
        // About one mission in five is under way, with random states from 0 to 2, so the city
        // differs from seed to seed. The damages are therefore listed from one busy city and
        // applied to another, where some of their paths may lead nowhere.
        Value current;
        for (const auto& [mission, goals] : document("missiongoals")["data"].members()) {
            Value entry = Value::dictionary({{"state", randomBelow(3)}});
            for (const Value& goal : goals.elements())
                entry = withValueAt(entry, "goals." + goal["uuid"].text(),
                                    Value::dictionary({{"state", randomBelow(3)},
                                                       {"progress", 0},
                                                       {"time", 1.0},
                                                       {"elapsed-time", 1.0},
                                                       {"data", Value::dictionary({{"x", 1}})}}));
            if (randomBelow(5) == 0)
                current.set(mission, entry);
        }
        const Value job =
            Value::dictionary({{"id", "fern-dance"},
                               {"time", 20},
                               {"character", document("listactions")["data"]["fern-dance"]["trigger_character"]}});
        Value save = fixture("full-city.json");
        // A mission that is now under way is taken out of the collected ones, so that it is not in
        // both places.
        for (const std::string& mission : current.members().keys())
            save = withValueAt(save, "missions.collected." + mission, {});
        const std::pair<const char*, Value> changes[]{
            {"missions.current", current},
            {"regions.0b5cc5.listactions", Value::array({job})},
            {"regions.0b5cc5.buildings.117721.items.baguette.state", 3},
            {"regions.0b5cc5.buildings.117721.items.cupcake.state", 5},
            {"regions.0b5cc5.buildings.1177cb.items.daisies.state", 4},
            {"regions.0b5cc5.buildings.4e40ad.rewards.santa.active", "true"},
            {"regions.beach.buildings.surf.state", 1},
            {"regions.forest.buildings.camp", {}},
        };
        for (const auto& [path, value] : changes)
            save = withValueAt(save, path, value);
        return save;
    }

    // Has the Java layer hand the game these texts in place of the stored documents.
    static void serve(Session& session, const std::map<std::string, std::string>& texts)
    {
        // The texts are copied into the handler, because the game asks for documents after this
        // function has returned. The session is only referred to and has to outlive the handler.
        // An id without a text here still gets the stored document.
        session.java().setMethod("getDocumentFromID", [&session, texts](const JavaArguments& arguments) {
            const std::string& id = std::get<std::string>(arguments.front());
            return texts.contains(id) ? texts.at(id) : session.java().getStore().document(id);
        });
    }

    static void playBriefly(Session& session, bool newGame)
    {
        session.launch();
        session.stride = 6;
        // Damaged data may leave the game without a current region, and then there is nothing to
        // tour.
        if (!newGame && WorldLayer::sharedWorldLayer().getCurrentRegion())
            tour(session);
        else
            playAtRandom(session, 100);
        session.enterBackground();
    }

    void expectSurvival(const Batch& batch, int number)
    {
        // Seeded by its own number, a batch plays the same whatever the shard played before it.
        seedRandom(number);
        std::map<std::string, Value> trees{{Save, busyCity()}};
        std::string description;
        for (const Damage& damage : batch) {
            // A tree that is already there stays, so that several damages to one document add up.
            Value& tree = trees.emplace(damage.document, document(damage.document)).first->second;
            tree = damage.appliedTo(tree);
            description += "\n  " + damage.describe();
        }
        std::map<std::string, std::string> texts;
        for (const auto& [id, tree] : trees)
            texts[id] = JsonHelper::write(tree);

        // Even numbers begin a new game, unless the batch damages the save, which a new game would
        // not read. So batch 4 with damaged items starts afresh, while batch 5, or a batch 4 that
        // damages the save, plays the busy city.
        const bool newGame = number % 2 == 0 && std::ranges::count(batch, Save, &Damage::document) == 0;
        Session session;
        session.setup.seed = number;
        if (!newGame)
            session.useSave(texts[Save]);
        session.moveClock(10);
        EXPECT_TRUE(survives(session,
                             [&] {
                                 // Set inside the process of the run, so that the tests that count
                                 // log lines in this one are not affected.
                                 setLogLevel(LogLevel::Error);
                                 setLogListener({});
                                 serve(session, texts);
                                 playBriefly(session,
                                             newGame || !isCurrentSave(trees[Save]) || !isReadableSave(texts[Save]));
                                 // A save that can't be read must be put aside exactly as it was
                                 // handed in, and nothing else with it.
                                 if (!isReadableSave(texts[Save])) {
                                     EXPECT_EQ(session.java().getStore().setAsideSaves(), std::vector{texts[Save]});
                                 }
                             }))
            << "batch " << number << description;
    }
};

class DamagedKeys : public DamagedData, public testing::WithParamInterface<int> {};

TEST_P(DamagedKeys, NeitherCrashNorHangTheGame)
{
    // Each shard builds the whole list for itself. Only the same seed before busyCity() and the
    // shuffle gives them all the same batches; otherwise some would be played twice and others not
    // at all.
    seedRandom(firstSeed());
    std::vector<Damage> damages = allDamagesOf(Save, busyCity());
    for (const std::string& id : documentIds())
        std::ranges::copy(allDamagesOf(id, document(id)), std::back_inserter(damages));
    const std::vector<Batch> batches = inBatches(damages);
    fmt::print("the long run has {} damages in {} batches\n", damages.size(), batches.size());

    const int count = isLongRun() ? std::ssize(batches) : Shards;
    // In the long run shard 3 plays batches 3, 15, 27 and so on; in the short run just batch 3.
    // The seed shifts the number that is handed on: with AROR_SEED at 2 and a count of 12, batch 3
    // is played as number 27.
    for (int number = GetParam(); number < count; number += Shards)
        expectSurvival(batches[number], number + static_cast<int>(firstSeed()) * count);
}

INSTANTIATE_TEST_SUITE_P(Shard, DamagedKeys, testing::Range(0, Shards));

TEST_F(DamagedData, AMissingNumberReadsAsZeroAndTheRestOfTheSaveIsKept)
{
    const Value whole = fixture("full-city.json");
    // Two single numbers and two whole sections.
    const char* const removed[]{"wallet.gems", "elffactory.iapelvescount", "workerfactory", "characterActions"};
    Value save = whole;
    for (const char* path : removed)
        save = withValueAt(save, path, {});
    launch(save);
    game.enterBackground();

    const Value rewritten = game.saved();
    EXPECT_EQ(valueAtPath(rewritten, "wallet.gems"), "0");
    EXPECT_EQ(valueAtPath(rewritten, "elffactory.iapelvescount"), "0");
    for (const char* path : {"user", "wallet.coins", "missions.collected", "regions.forest.buildings.honey"})
        EXPECT_EQ(valueAtPath(rewritten, path), valueAtPath(whole, path)) << path;
}

TEST_F(DamagedData, ADocumentThatIsCutShortIsLoggedByNameAndReadsAsEmpty)
{
    for (const std::string& id : isLongRun() ? documentIds() : std::vector<std::string>{"buildings"}) {
        const std::string whole = JsonHelper::write(document(id));
        Session session;
        session.useSave(JsonHelper::write(busyCity()));
        EXPECT_TRUE(survives(session, [&] {
            serve(session, {{id, whole.substr(0, whole.size() / 2)}});
            playBriefly(session, false);
            // Checked inside the run, since the helper and the log belong to that process. The
            // document must read as nothing, and not as its first half.
            EXPECT_FALSE(TouchDBHelper::sharedHelper().getDictionaryForKey(id));
            EXPECT_GT(countInLog(fmt::format("The document \"{}\" can't be read", id)), 0);
        })) << id;
    }
}

TEST_F(DamagedData, ADocumentFileThatIsCutShortStopsTheStartAndLeavesTheSaveAlone)
{
    const Value city = fixture("full-city.json");
    setDocument("items", document("items"));
    // Here the file itself is cut, and not the text that the Java layer hands over as in the test
    // before.
    fs::resize_file(game.setup.documents / "items.json", 100);
    launch(city);
    playAtRandom(game, 20);
    game.enterBackground();
    EXPECT_GT(countInLog("items.json"), 0);
    // Neither the touches nor the way to the background may have written anything over the city.
    EXPECT_EQ(game.saved(), city);
}

TEST_F(DamagedData, ASaveThatIsCutShortIsSetAsideAndTheOneBeforeItIsRestored)
{
    const std::string whole = JsonHelper::write(busyCity());
    const int cuts = isLongRun() ? 10 : 1;
    for (int i = 0; i < cuts; ++i) {
        // At least the last three characters go. With 1003 characters and ten cuts the lengths run
        // 1000, 900 and so on down to 100; the short run tries only the longest.
        const std::string cut = whole.substr(0, (whole.size() - 3) * (cuts - i) / cuts);
        Session session;
        // The order matters: the whole save goes in first, so that it is the one before the cut
        // one.
        session.useSave(JsonHelper::write(fixture("level-5.json")));
        session.useSave(cut);
        EXPECT_TRUE(survives(session,
                             [&] {
                                 session.launch();
                                 // Further saves must neither push the cut text out of those set
                                 // aside nor add to them.
                                 for (int saves = 0; saves < 3; ++saves)
                                     GameState::sharedState().save();
                                 EXPECT_EQ(session.saved()["user"]["level"], "5");
                                 EXPECT_EQ(session.java().getStore().setAsideSaves(), std::vector{cut});
                                 EXPECT_EQ(countInLog("the saved game can't be read"), 1);
                             }))
            << cut.size() << " bytes";
    }
}

} // namespace
} // namespace aror
