/*
 * Follows workers from the roadside to a room, a job and out of town again, and checks what is
 * saved of them. A visitor is first its region's pending worker and on no list; being dropped at a
 * building makes it a resident or sends it away with a tip. Hiring, stocking, firing and eviction
 * then go through the people of a region, while everyone() looks across regions. The town and the
 * saved characters are read when the game starts, so a test changes them before begin().
 */
#include "characters/StreetTest.h"

#include "buildings/BuildingModel.h"
#include "buildings/ItemManager.h"
#include "buildings/ResidenceModel.h"
#include "characters/WorkerFactory.h"
#include "characters/WorkerView.h"
#include "core/Events.h"
#include "map/Transporter.h"

namespace aror {
namespace {

class Workers : public StreetTest {
protected:
    static WorkerFactory& factory() { return WorkerFactory::defaultFactory(); }
    static ResidenceModel& condos() { return *as<ResidenceModel>(buildings(City).getModelForKey(Condos)); }

    // The newcomer is taken from the end of the region's list, so it must be fetched before anyone
    // else is added. Its dream job is overwritten so that a later hire does not match by chance; a
    // test that wants a match sets its own.
    static Ref<WorkerModel> addTenant(const char* region = City, const char* residence = Condos)
    {
        factory().addNewWorkerToResidence(&people(region), residence);
        people(region).getAllWorkers().back()->setDreamJob("none");
        return people(region).getAllWorkers().back();
    }

    // Ends only because each new tenant takes up one of the slots that the loop counts.
    static void fillCondos()
    {
        while (condos().getEmptyResidenceSlots() > 0)
            addTenant();
    }

    // A visitor who has just stepped out of the taxi.
    static Ref<WorkerModel> dropVisitorAt(const char* building)
    {
        // The order matters: the visitor is fetched while it is still pending, and its destination
        // has to be set before the drop, which acts on it.
        factory().spawnNewWorkerForRegion(&region(City));
        auto visitor = people(City).getPendingWorker();
        visitor->getWorkerView()->setDestinationBuilding(buildings(City).getModelForKey(building));
        people(City).dropPendingWorker();
        return visitor;
    }

    // Keeps the order of the list, as the tests compare the ranking and not just who is in it.
    static std::vector<std::string> keysOf(const std::vector<Ref<WorkerModel>>& workers)
    {
        std::vector<std::string> keys;
        for (const auto& worker : workers)
            keys.push_back(worker->getModelKey());
        return keys;
    }
};

TEST_F(Workers, OneVisitorComesAfterAnyTimeAwayAndIsOnNoList)
{
    begin();
    // However long the time away, it yields one visitor and not one for each spawn that would have
    // fitted in.
    factory().updateForInterval(3600 * 1000);
    game.wait(3);

    const auto visitor = people(City).getPendingWorker();
    ASSERT_TRUE(visitor);
    EXPECT_EQ(visitor->getState(), WorkerState::Visitor);
    EXPECT_EQ(visitor->getWorkerView()->getPosition(), Point(128, 64));
    EXPECT_TRUE(everyone().getAllWorkers().empty());
    EXPECT_TRUE(everyone().getAllValidWorkers(Bakery).empty());
    EXPECT_EQ(people(City).savedCharacters().size(), 0);

    game.wait(30);
    // The next id is 1 when only id 0 has been given out, so the long wait created nobody behind
    // the visitor who still stands there.
    EXPECT_EQ(factory().getNextWorkerID(), 1) << "the roadside is taken";
}

TEST_F(Workers, ATownWithOnlyTheTreeGetsNoVisitor)
{
    town = {{City, {RecordId::ChristmasTree}}};
    begin();
    // The next spawn is due at once, so that a missing visitor can be put down to the town and not
    // to the timer.
    factory().setTimeTillNextSpawn(0);
    game.wait(3);
    EXPECT_FALSE(people(City).getPendingWorker());
}

TEST_F(Workers, AVisitorMovesIntoAFreeRoom)
{
    begin();
    const Heard rented(Event::RentWorker);
    // Counted before the drop, because moving in takes one of these rooms.
    const int rooms = condos().getEmptyResidenceSlots();
    const auto visitor = dropVisitorAt(Condos);
    game.wait(1.1);

    EXPECT_EQ(rented.count(), 1);
    EXPECT_EQ(visitor->getResidenceKey(), Condos);
    EXPECT_EQ(visitor->getState(), WorkerState::Resident);
    EXPECT_EQ(condos().getEmptyResidenceSlots(), rooms - 1);
    EXPECT_EQ(people(City).getAllWorkers().size(), 1u);
    EXPECT_EQ(wallet().getCoins(), StartCoins);
}

TEST_F(Workers, AVisitorWithoutARoomTipsAndLeaves)
{
    town[City].push_back(RecordId::ChristmasTree);
    begin();
    int coins = wallet().getCoins();
    // The expected balance is captured by reference and grows by 50 with each call, so the calls
    // build on one another. The model is held by the caller throughout; the view is held only
    // weakly, so its expiry shows that the game has let go of it.
    const auto expectTipAndDeparture = [&](const Ref<WorkerModel>& visitor, const char* where) {
        const Weak<WorkerView> view = visitor->getWorkerView();
        game.wait(2.2);
        EXPECT_EQ(wallet().getCoins(), coins += 50) << where;
        EXPECT_FALSE(everyone().getModelForKey(visitor->getModelKey())) << where;
        EXPECT_TRUE(view.expired()) << where;
        closePopups();
    };
    expectTipAndDeparture(dropVisitorAt(Bakery), "a business");
    expectTipAndDeparture(dropVisitorAt(RecordId::ChristmasTree), "neither house nor business");

    // The visitor is dropped while rooms are free, and only then are they filled, so the room must
    // be checked again on arrival. Another visitor is pending by that time, which shows that the
    // departure removes the one who arrived and not whoever is pending.
    const auto unlucky = dropVisitorAt(Condos);
    fillCondos();
    factory().spawnNewWorkerForRegion(&region(City));
    expectTipAndDeparture(unlucky, "the last room went in the last second");
    ASSERT_TRUE(people(City).getPendingWorker()) << "the next visitor is not the one who leaves";

    // Makes room at the roadside, so that the pending worker picked up by the next drop is the one
    // it spawned itself.
    people(City).removePendingWorker();
    expectTipAndDeparture(dropVisitorAt(Condos), "a full house");
    EXPECT_FALSE(people(City).getPendingWorker());
}

TEST_F(Workers, CandidatesAreTheJoblessThenThoseEmployedElsewhereByTheirSkill)
{
    const auto worker = [](const char* id, int skill, const char* business) {
        return Value::dictionary(
            {{"id", id}, {"productivity", skill}, {"residencekey", Condos}, {"businesskey", business}, {"state", 4}});
    };
    // The baker already works at the bakery and is no candidate, and the entry without an id is
    // dropped. Of the two called idle-5 the first counts: with the second one's skill of 1 it
    // would rank behind idle-2. The florist comes last in spite of a skill of 7, because the
    // jobless go first.
    savedCharacters[City] = {worker("florist-7", 7, Florist), worker("idle-2", 2, ""), worker("baker", 6, Bakery),
                             worker("idle-5", 5, ""),         worker("", 1, ""),       worker("idle-5", 1, "")};
    begin();

    using Keys = std::vector<std::string>;
    EXPECT_EQ(keysOf(everyone().getAllValidWorkers(Bakery)), (Keys{"idle-5", "idle-2", "florist-7"}));
    EXPECT_EQ(keysOf(everyone().getAllUnemployedWorkers()), (Keys{"idle-5", "idle-2"}));
    EXPECT_NE(everyone().getWorkerForKey("baker")->getDreamJob(), "") << "one is made up";
}

TEST_F(Workers, ABusyWorkerIsNeitherFiredNorEvictedNorHiredAway)
{
    begin();
    const auto worker = addTenant();
    const std::string key = worker->getModelKey();
    const Heard hired(Event::HireWorker), fired(Event::FireWorker), evicted(Event::EvictWorker);
    const auto expectAlert = [&](const char* text) {
        game.wait(0.5);
        EXPECT_TRUE(shows(text)) << text;
        closePopups();
    };

    people(City).hireWorker(key, Bakery);
    // The second hire must be refused without touching the first, which the business key and the
    // single hire event confirm further down.
    people(City).hireWorker(key, Florist);
    expectAlert("Worker is already employed!");
    // Stocking is what makes the worker busy; having a job alone leaves it free to be fired or
    // evicted.
    ItemManager::sharedManager().startStockingItem("baguette");
    EXPECT_EQ(worker->getState(), WorkerState::Working);
    people(City).fireWorker(key);
    expectAlert("Worker is busy, cannot fire right now!");
    people(City).evictWorker(key);
    expectAlert("Cannot evict busy worker!");
    EXPECT_EQ(worker->getBusinessKey(), Bakery);

    // Once the stocking is done the worker is a resident again and can be evicted while still
    // employed. That raises no fire event, so the final tally is one hire, no firing and one
    // eviction.
    ASSERT_TRUE(game.waitUntil([&] { return worker->getState() == WorkerState::Resident; }, 60));
    const int rooms = condos().getEmptyResidenceSlots();
    people(City).evictWorker(key);
    EXPECT_EQ(condos().getEmptyResidenceSlots(), rooms + 1);
    EXPECT_FALSE(everyone().getModelForKey(key));
    EXPECT_EQ(std::tuple(hired.count(), fired.count(), evicted.count()), std::tuple(1, 0, 1));
}

TEST_F(Workers, TheDreamJobIsCelebratedAgainAfterARehire)
{
    begin();
    const auto worker = addTenant();
    worker->setDreamJob(Bakery);
    // The second round passes only if firing clears the flag. The popup is closed in each round,
    // so that the second round cannot find the text of the first.
    for (int hire = 0; hire < 2; ++hire) {
        people(City).hireWorker(worker->getModelKey(), Bakery);
        game.wait(0.5);
        EXPECT_TRUE(worker->getHasDreamJob());
        EXPECT_TRUE(shows("Dream Job Matched!"));
        closePopups();
        people(City).fireWorker(worker->getModelKey());
        EXPECT_FALSE(worker->getHasDreamJob());
    }
}

TEST_F(Workers, SomeoneFromAnotherRegionWorksWithoutWalkingThere)
{
    town[Forest] = {"treehouse"};
    // The home lies in one region and the business in the other, so loading has to look the
    // business up beyond the worker's own region.
    savedCharacters[Forest] = {
        Value::dictionary({{"id", "saved"}, {"residencekey", "treehouse"}, {"businesskey", Florist}, {"state", 4}})};
    begin();
    EXPECT_EQ(everyone().getWorkerForKey("saved")->getBusinessKey(), Florist);

    const auto commuter = addTenant(Forest, "treehouse");
    // The hire goes through the region of the business, not through the one where the worker lives
    // and is listed.
    people(City).hireWorker(commuter->getModelKey(), Bakery);
    ItemManager::sharedManager().startStockingItem("baguette");
    EXPECT_EQ(commuter->getState(), WorkerState::Working);
    EXPECT_TRUE(game.waitUntil([&] { return commuter->getState() == WorkerState::Resident; }, 60));
}

TEST_F(Workers, AnEntryIsSavedAsItWasLoadedAndKeepsItsKeyToItself)
{
    // Numbers and flags are texts here and must come back as texts, because the comparison below
    // is between whole entries.
    Value entry = Value::dictionary({{"id", "Worker_0"},
                                     {"name", "Ada"},
                                     {"gender", "0"},
                                     {"productivity", "6"},
                                     {"appearance", Value::dictionary({{"gender", "0"}, {"hair", "3"}})},
                                     {"residencekey", Condos},
                                     {"businesskey", Bakery},
                                     {"state", "3"},
                                     {"dreamjob", Bakery},
                                     {"hasdreamjob", "true"},
                                     {"isfirstworker", "false"}});
    savedCharacters[City] = {entry};
    begin();

    // The one field that saving adds to what was loaded. The comparison comes before the new
    // tenant, who would add a second entry.
    entry.set("blurb", "Worker Blurb Here");
    EXPECT_EQ(people(City).savedCharacters(), Value::array({entry}));
    EXPECT_EQ(addTenant()->getModelKey(), "Worker_1") << "though the saved count was 0";
}

TEST_F(Workers, NewcomersAreFullyDressedAndShareNoNameUntilAllAreTaken)
{
    begin();
    const int femaleNames = assets().readPropertyList("Names.plist")["Female"].size();
    // Runs until there is one woman more than there are names. With 3 names it stops after the
    // 4th, and the count of distinct names stays at 3. Men turn up in between and do not count.
    for (int women = 0; women <= femaleNames;) {
        const auto [key, model, view] = factory().createFirstWorker(City);
        // Without this the newcomer would not be among everyone, and the name count below would
        // not grow.
        people(City).workerSpawned(key, model, view);
        women += !model->getIsMale();
        EXPECT_EQ(std::ssize(everyone().getAllWorkersByName(false)), std::min(women, femaleNames));
        EXPECT_NE(model->getCharacterName(), "");

        const Skeleton& figure = *view->getAnimNode()->getSkeleton();
        for (const char* slot : {"hair", "eyes", "lips", "left-foot", "right-foot", "uniform"})
            EXPECT_TRUE(figure.getAttachment(slot).starts_with(model->getIsMale() ? "male/" : "female/")) << slot;
        // An appearance of 0 means no glasses, so just then the slot has to be empty.
        EXPECT_EQ(figure.getAttachment("glasses").empty(), model->getAppearance()["glasses"].toInt() == 0);
    }
}

TEST_F(Workers, AJoblessResidentKeepsChangingPastimesAndNeverMirrorsTheSign)
{
    begin();
    const auto view = addTenant()->getWorkerView();
    std::set<std::string> seen;
    game.waitUntil(
        [&] {
            // The condition doubles as a check: each time it is asked, it also makes sure that the
            // sign is not held while facing right. The pastimes come in no fixed order, so they
            // are gathered until all three have been seen or the time is up.
            const std::string& animation = view->getAnimNode()->getCurrentAnim();
            EXPECT_FALSE(animation == "sign-board" && view->isFacingRight());
            seen.insert(animation);
            return seen.contains("sign-board") && seen.contains("gum") && seen.contains("sleeping");
        },
        600);
    EXPECT_TRUE(seen.contains("sign-board") && seen.contains("gum") && seen.contains("sleeping"));
}

} // namespace
} // namespace aror
