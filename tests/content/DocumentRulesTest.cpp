/*
 * Checks the starter city's documents against one another, without launching the game. Small
 * lookups lead from a mission to its goals, from a goal to its parameters and from there to the
 * building it needs, and the tests follow these paths. One test plays the missions through on
 * paper, others look for ids that lead nowhere, for dead ends and for limits in level, price and
 * number. Faults are gathered with their place instead of ending the test, so one run lists as
 * many as it can.
 */
#include "ContentTest.h"
#include "core/RecordIds.h"

namespace aror {
namespace {

// The rules of docs/content.md that the game relies on without checking them.
class DocumentRulesTest : public ContentTest {
protected:
    void requireId(std::string_view place, const std::string& target, const std::string& id)
    {
        require(data(target).has(id), place, fmt::format("{}.json has no \"{}\"", target, id));
    }

    // The entry that puts a building on sale.
    Value offerOf(const std::string& building)
    {
        // The offers are keyed by their own ids, so the building has to be searched for by name.
        // Without an offer the result is a null value, whose fields read as empty or 0.
        for (const auto& [id, offer] : data("buildingsequences").members())
            if (offer["name"].text() == building)
                return offer;
        return {};
    }

    // The building that has the id under one of the keys.
    std::string buildingWith(std::string_view keys, const std::string& id)
    {
        // Residences are passed over, so what comes back is always a place of business. An empty
        // text means that no building matches.
        for (const auto& [key, building] : data("buildings").members())
            for (const std::string& field : split(keys, ' '))
                if (building["type"].text() != "Residence" && building[field].text() == id)
                    return key;
        return {};
    }

    const Value& goalsOf(const std::string& mission) { return data("missiongoals")[mission]; }
    // A goal holds only the id of its parameters, which are the first element of a list in another
    // document.
    const Value& parametersOf(const Value& goal) { return data("missions")[goal["uuid"].text()].at(0); }
    // Empty for the protagonist, who needs none.
    std::string homeOf(const Value& character)
    {
        return character.text() == RecordId::Protagonist ? "" : buildingWith("character", character.text());
    }

    // The building that must stand for the goal to be met, if any.
    std::string siteOf(const Value& goal)
    {
        // Goals to stock or sell an item need the shop that offers it, and a goal to do a job
        // needs the building where the job is done. The other goals name their building themselves
        // or have none, which gives an empty text.
        const Value& parameters = parametersOf(goal);
        if (goal["type"].text().ends_with("-item"))
            return buildingWith("item1 item2 item3", parameters["oname"].text());
        if (goal["type"].text() == "do-action")
            return data("listactions")[parameters["oname"].text()]["target_building"].text();
        return parameters["building"].text();
    }
};

TEST_F(DocumentRulesTest, EveryIdThatADocumentNamesExists)
{
    // Each row says in which document to look, which of its fields hold ids, and where these must
    // exist. A field that is empty or absent yields no ids, so optional links need no special
    // case.
    const struct {
        const char *from, *keys, *target;
    } links[] = {
        {"buildings", "character", "characters"},
        {"buildings", "item1 item2 item3", "items"},
        {"buildingsequences", "name", "buildings"},
        {"buildingsequences", "region_name", "regions"},
        {"costumes", "character", "characters"},
        {"dialogs", "character", "characters"},
        {"levels", "characterLeft characterRight", "characters"},
        {"levels", "dialogue", "dialogs"},
        {"listactions", "trigger_character target_character", "characters"},
        {"listactions", "target_building", "buildings"},
        {"listactions", "dialog", "dialogs"},
        {"missiongoals", "uuid", "missions"},
        {"missions", "building", "buildings"},
        {"missionsequence", "uuid", "missiongoals"},
        {"missionsequence", "initiator subject", "characters"},
        {"missionsequence", "prerequsite", "missionsequence"},
        {"missionsequence", "dialogue", "dialogs"},
        {"regions", "layers holidayLayers", "regionlayers"},
        {"tutorial", "dialog_character", "characters"},
    };
    for (const auto& [from, keys, target] : links)
        for (const Entry& entry : entries(from))
            for (const std::string& key : split(keys, ' '))
                for (const std::string& id : namesIn(entry, key))
                    requireId(entry.place, target, id);

    // For these goals the type decides which document the name belongs to, so they do not fit the
    // table above. Goals of other types are not checked here.
    const std::map<std::string, std::string> subjects{
        {"build-building", "buildings"}, {"stock-item", "items"}, {"sell-item", "items"}, {"do-action", "listactions"}};
    for (const Entry& goal : entries("missiongoals"))
        if (const auto subject = subjects.find(goal["type"].text()); subject != subjects.end())
            requireId(goal.place, subject->second, parametersOf(goal.value)["oname"].text());
    // These entries repeat their key in a field, and the two must not drift apart.
    for (const char* id : {"buildings", "missionsequence", "treedecorations", "treerewards"})
        for (const Entry& entry : entries(id))
            require(entry["uuid"].text() == entry.id, entry.place, "its \"uuid\" is not its key");
}

TEST_F(DocumentRulesTest, TheRecordsThatTheGameKnowsByHeartExist)
{
    using namespace RecordId;
    // The ids come from the code, so a fault has to point there and not at a document.
    constexpr auto Place = "Classes/core/RecordIds.h";
    requireId(Place, "regions", City);
    for (const char* id : {Protagonist, Rival, FirstWorker, FirstTutorialOwner, SecondTutorialOwner})
        requireId(Place, "characters", id);
    for (const char* id : {FirstResidence, FirstBusiness, ChristmasTree})
        requireId(Place, "buildings", id);
    for (const char* id : RomanticComedyBuildings)
        requireId(Place, "buildings", id);
    for (const char* id : {StockFirstItemGoal, StockThirdItemGoal, SellItemGoal, CollectRentGoal, ElectionsGoal})
        requireId(Place, "missions", id);
}

// Plays the missions on paper, with their experience as the only income.
TEST_F(DocumentRulesTest, MissionsAloneReachEveryMissionAndTheLastLevel)
{
    // Both sets start with the empty text, so a mission without a prerequisite and a goal without
    // a building pass the same lookups as the others.
    std::set<std::string> finished{""}, standing{""};
    int level = 1, experience = 0;
    // Returns what stands in the mission's way, or an empty text if it can be played. In that case
    // it also adds the mission's buildings to those standing, so it is more than a question.
    const auto obstacle = [&](const Entry& mission) -> std::string {
        if (mission["level"].toInt() > level || !finished.contains(mission["prerequsite"].text()))
            return "its level or its prerequisite is never reached";
        // An owner appears only once the building it belongs to stands, so that building must come
        // from an earlier mission. The protagonist is exempt.
        for (const char* role : {"initiator", "subject"})
            if (mission[role].text() != RecordId::Protagonist &&
                (homeOf(mission[role]).empty() || !standing.contains(homeOf(mission[role]))))
                return fmt::format("its {} never walks the street", role);
        // Works on a copy, so a mission that fails halfway leaves no buildings behind. Goals are
        // taken in order: a building from the first goal can serve the second goal of the same
        // mission.
        auto built = standing;
        for (const Value& goal : goalsOf(mission.id).elements()) {
            const std::string& type = goal["type"].text();
            const std::string& name = parametersOf(goal)["oname"].text();
            if (type == "build-building") {
                const Value offer = offerOf(name);
                // A building can be bought when both its own level and its region's are reached:
                // level 3 in a region that opens at 5 means 5, which is too late for a mission of
                // level 4.
                const int opens = data("regions")[offer["region_name"].text()]["unlock_level"].toInt();
                if (!offer || std::max(offer["level"].toInt(), opens) > mission["level"].toInt())
                    return fmt::format("\"{}\" is not on sale at its level", name);
                built.insert(name);
            }
            if (!built.contains(siteOf(goal)))
                return fmt::format("no mission before it builds \"{}\"", siteOf(goal));
        }
        standing = built;
        return {};
    };

    const auto missions = entries("missionsequence");
    // As many rounds as missions are enough. In the worst case the list runs backwards, as in C,
    // B, A with A first to be played, and each round finishes just one.
    for (std::size_t round = 0; round < missions.size(); ++round) {
        for (const Entry& mission : missions) {
            if (finished.contains(mission.id) || !obstacle(mission).empty())
                continue;
            finished.insert(mission.id);
            for (const Value& goal : goalsOf(mission.id).elements())
                experience += goal["rewardXp"].toInt();
            // Experience adds up and is not spent, so each level is compared with the total. One
            // reward may lift the player over several levels, hence a loop; it stops at the last
            // level, after which there is no entry to compare with.
            while (level < data("levels").size() &&
                   experience >= data("levels")[std::to_string(level + 1)]["xp"].toInt())
                ++level;
        }
    }
    // The obstacle is asked for again here, to say why a mission was left over once nothing more
    // could be reached.
    for (const Entry& mission : missions)
        require(finished.contains(mission.id), mission.place, obstacle(mission));
    EXPECT_EQ(level, data("levels").size());
}

TEST_F(DocumentRulesTest, NoMissionIsADeadEnd)
{
    const Value locks = document("gameconfig")["locks"];
    // Goals of these types depend on a feature that opens at a level of its own, which must not
    // lie above the mission's.
    const std::map<std::string, const char*> lockOfGoal{{"evict-worker", "evictingLevel"},
                                                        {"fire-worker", "firingLevel"}};
    const auto regionOf = [&](const std::string& building) { return offerOf(building)["region_name"].text(); };
    for (const Entry& mission : entries("missionsequence")) {
        // A prerequisite that is not marked as core is a fault, whatever its level.
        for (const std::string& earlier : namesIn(mission, "prerequsite"))
            require(data("missionsequence")[earlier]["core"].toBool(), mission.place, "its prerequisite is not core");
        // The protagonist has no home, and so gives an empty region, which is taken out again
        // before the count. A mission between the protagonist and an owner in the city therefore
        // counts one region, not two.
        std::set regions{regionOf(homeOf(mission["initiator"])), regionOf(homeOf(mission["subject"]))};
        for (const Value& goal : goalsOf(mission.id).elements()) {
            const std::string& type = goal["type"].text();
            if (lockOfGoal.contains(type))
                require(locks[lockOfGoal.at(type)].toInt() <= mission["level"].toInt(), mission.place,
                        type + " is still locked");
            if (type == "do-action") {
                const Value& job = data("listactions")[parametersOf(goal)["oname"].text()];
                regions.insert({regionOf(siteOf(goal)), regionOf(homeOf(job["trigger_character"]))});
                // A job may have no target. Only one that is named has to live in the same region
                // as the others.
                if (job.has("target_character"))
                    regions.insert(regionOf(homeOf(job["target_character"])));
            }
        }
        regions.erase("");
        require(regions.size() <= 1, mission.place, "its people and their job lie in different regions");
    }
    for (const Entry& job : entries("listactions")) {
        // A job counts as unlocked if some goal's parameters carry its id as their name.
        const auto unlocks = [&](const Entry& goal) { return goal["oname"].text() == job.id; };
        require(std::ranges::any_of(entries("missions"), unlocks), job.place, "no goal unlocks it");
    }
}

TEST_F(DocumentRulesTest, TheFirstLevelFitsItsScript)
{
    const int nextLevel = data("levels")["2"]["xp"].toInt();
    std::string previous;
    int experience = 0, cost = 0, buildings = 0;
    for (int step = 1; step <= 4; ++step) {
        const auto missions = entries("missionsequence");
        // The four missions form a chain: the first has no prerequisite, and each of the others
        // names the one before. The list is read afresh in each step, and the iterator and the
        // place below point into it.
        const auto mission = std::ranges::find_if(missions, [&](const Entry& each) {
            return each["level"].toInt() == 1 && each["prerequsite"].text() == previous;
        });
        ASSERT_TRUE(mission != missions.end()) << "missionsequence.json: level 1 has no mission " << step;
        // The id is copied out because it does two things: it finds this mission's goals now and
        // the next mission in the following step.
        previous = mission->id;
        const std::string& place = mission->place;
        for (const char* role : {"initiator", "subject"})
            require((*mission)[role].text() == RecordId::Protagonist, place, "it is not the protagonist's");
        require(goalsOf(previous).size() == 1, place, "it needs exactly one goal");

        const Value& goal = goalsOf(previous).at(0);
        experience += goal["rewardXp"].toInt();
        if (goal["type"].text() == "build-building") {
            const Value offer = offerOf(parametersOf(goal)["oname"].text());
            cost += offer["price"].toInt();
            ++buildings;
        }
        // The third step is tied to one goal, one building and a tenant who does not move in
        // instantly.
        if (step == 3)
            require(goal["type"].text() == "rent-worker" && siteOf(goal) == RecordId::FirstResidence &&
                        !parametersOf(goal)["instant"].toBool(),
                    place, "it must house the first worker in the first residence");
        const auto ends = [](const Value& line) { return line["sequence"].text() == "end"; };
        // The fourth mission is exempt; the dialogues of the first three need a line that marks
        // their end.
        require(step == 4 || std::ranges::any_of(data("dialogs")[(*mission)["dialogue"].text()].elements(), ends),
                place, "its dialogue has no \"end\" line");
        // Compares two truths, so it fails both when level 2 comes too early and when it comes too
        // late. With level 2 at 100, rewards of 20, 20, 20 and 40 fit: 60 after the third mission,
        // 100 after the fourth.
        require((experience >= nextLevel) == (step == 4), place,
                "the fourth mission, and no earlier one, reaches level 2");
    }
    EXPECT_LE(buildings, 2);
    // Nothing earned on the way is counted, so the first coins alone must pay for all the
    // buildings of this level.
    EXPECT_LE(cost, document("gameconfig")["initialcoins"].toInt());
}

TEST_F(DocumentRulesTest, RegionsBuildingsItemsAndLevelsAreComplete)
{
    // Holds true for a residence and false for anything else, so a region with both has a set of
    // size 2, however many buildings it has.
    std::map<std::string, std::set<bool>> kindsByRegion;
    std::map<int, int> offersByLevel;
    std::set<std::string> itemsSold;
    for (const Entry& building : entries("buildings")) {
        const Value offer = offerOf(building.id);
        const std::string& type = building["type"].text();
        require(offer["type"].text() == type, building.place, "buildingsequences.json has no offer of its type");
        // Counts while checking: the sixth building of a level is the first to be reported, and
        // each further one is reported too.
        require(++offersByLevel[offer["level"].toInt()] <= 5, building.place,
                "its level unlocks more than five buildings");
        kindsByRegion[data("regions")[offer["region_name"].text()]["name"].text()].insert(type == "Residence");
        if (type == "Residence") {
            // A residence has no owner and sells nothing, so the rest of the loop is not for it.
            require(offer["rent"].toInt() >= 10, building.place, "its rent is below 10");
            continue;
        }
        require(building.value.has("character") && !namesIn(building, "revealdialogs").empty(), building.place,
                "it needs an owner and a reveal dialogue");
        // The Christmas building has no items, so the loop does not start for it. Any other
        // business needs one item for each of the tiers 1 to 3.
        for (int tier = 1; tier <= 3 && type != "Christmas"; ++tier) {
            const std::string& item = building[fmt::format("item{}", tier)].text();
            // The item is entered only if its tier is right, and the insertion fails if another
            // building, or another tier of this one, has sold it before.
            require(data("items")[item]["tier"].toInt() == tier && itemsSold.insert(item).second, building.place,
                    fmt::format("\"{}\" is not a tier {} item of its own", item, tier));
        }
    }
    // A region that no building names gets an empty set here and is reported like one that lacks a
    // kind.
    for (const char* region : {"City", "Forest", "Beach"})
        require(kindsByRegion[region].size() == 2, "regions.json",
                fmt::format("{} needs a business and a residence", region));
    // 0.25 has an exact binary form, so comparing it without a tolerance works.
    for (const Entry& region : entries("regions"))
        require(region["buildingsBase"].toDouble() == 0.25, region.place, "\"buildingsBase\" is not 0.25");

    for (const Entry& item : entries("items")) {
        const auto price = split(item["price"].text(), '-');
        const int income = item["itemroi"].toInt(), seconds = item["itemreturn"].toInt();
        // The number of fields is tested first, since the second one is read right after. With a
        // price of "0-50-0-0", an income of 60 passes and one of 50 does not.
        require(price.size() == 4 && income > toInt(price[1]), item.place, "it does not earn more than its price");
        // The test for a positive time also keeps the remainder from dividing by zero. An income
        // of 60 over 20 seconds makes 3 a second; over 25 seconds it would not come out even.
        require(seconds > 0 && income % seconds == 0, item.place, "\"itemroi\" is no multiple of \"itemreturn\"");
    }
    // The keys must run from 1 to the number of levels without a gap, because other code here
    // finds the next level by adding one to the key.
    for (int level = 1; level <= data("levels").size(); ++level)
        require(data("levels")[std::to_string(level)]["level"].toInt() == level, "levels.json",
                fmt::format("there is no level {}", level));
}

TEST_F(DocumentRulesTest, TheStoreTheElectionsAndChristmasHaveWhatTheyNeed)
{
    const auto purchases = entries("iaps");
    for (const Entry& purchase : purchases)
        require(split(purchase["price"].text(), '-').size() == 4, purchase.place, "its price needs four fields");
    // The first purchase is the one with the lowest row number, whatever order the entries are
    // read in. There has to be at least one, as the smallest of none is undefined.
    const Entry first = std::ranges::min(purchases, {}, [](const Entry& each) { return each["_row"].toInt(); });
    require(first["productid"].text() == "com.quorvel.VavedazazAror.elf1", first.place, "the elf pack must come first");

    const Value ticker = document("gameconfig")["electionsTicker"];
    EXPECT_GE(ticker.size(), 2);
    // Each stage must lie below the next one, and the last below the final result given here, so
    // the votes rise at every step and equal neighbours fail as well.
    for (const auto& [key, result] : {std::pair{"hardyVotes", 198765}, {"greenVotes", 131313}})
        for (int stage = 0; stage < ticker.size(); ++stage)
            require(ticker.at(stage)[key].toInt() <
                        (stage + 1 < ticker.size() ? ticker.at(stage + 1)[key].toInt() : result),
                    "gameconfig.json, electionsTicker", fmt::format("\"{}\" does not rise after stage {}", key, stage));

    EXPECT_EQ(offerOf(RecordId::ChristmasTree)["type"].text(), "Christmas");
    EXPECT_EQ(offerOf(RecordId::ChristmasTree)["region_name"].text(), RecordId::City);
    // Some goal has to carry the tree's id as its name.
    EXPECT_TRUE(std::ranges::any_of(entries("missions"), [](const Entry& goal) {
        return goal["oname"].text() == RecordId::ChristmasTree;
    })) << "missions.json: no goal sells the tree";
    std::set<std::string> rewards;
    for (const Entry& reward : entries("treerewards")) {
        rewards.insert(reward["stringid"].text());
        if (reward["stringid"].text() == "deco")
            require(data("buildings")[reward["cutsomParam"].text()].has("decorations"), reward.place,
                    "its building has no decorations");
    }
    // Compares the whole set, so a reward id too many is as much a fault as one too few; several
    // rewards may share an id.
    EXPECT_EQ(rewards, (std::set<std::string>{"sliegh", "deco", "sale", "stock", "discount", "santa"}));
}

} // namespace
} // namespace aror
