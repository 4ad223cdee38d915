/*
 * Checks the rent that residences earn: how it is split by room, how its timer leads to an icon
 * the player collects, and which region a rented room belongs to. Each test launches a saved game,
 * changes the city through its controllers or the clock, then reads the models and views.
 */
#include "buildings/CityTest.h"
#include "buildings/ResidenceModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerModel.h"
#include "core/Events.h"
#include "missions/Reward.h"
#include "ui/RewardIcon.h"

namespace aror {
namespace {

class Rent : public CityTest {
protected:
    static ResidenceModel& condos() { return model<ResidenceModel>(Condos); }
    static Ref<WorkerModel> worker(const std::string& key)
    {
        return CharacterMasterController::sharedController().getWorkerForKey(key);
    }
};

TEST_F(Rent, LaterRoomsPayMoreAndTheJoblessNothing)
{
    launch(fixture("level-5.json"));
    const std::pair<int, std::array<int, 5>> cases[] = {
        {100, {10, 15, 20, 25, 30}}, {25, {2, 3, 5, 6, 7}}, {30, {3, 4, 6, 7, 9}}};
    // Rooms pay 10, 15, 20, 25 and 30 percent of the maximum, each rounded down: of 25, room 1 is
    // due 3.75 and pays 3.
    for (const auto& [maximum, rooms] : cases) {
        condos().setRent(maximum, 120);
        for (int room = 0; room < 5; ++room)
            EXPECT_EQ(condos().rentForWorker(fmt::format("Worker_{}", room)), rooms[room]) << maximum;
    }
    worker("Worker_1")->setBusinessKey({});
    EXPECT_EQ(condos().getTotalRent(), 3 + 6 + 7 + 9);
    city().evictWorker("Worker_1", Condos);
    EXPECT_EQ(condos().getTotalRent(), 3 + 4 + 6 + 7) << "the others move down";
    EXPECT_EQ(master().getEmptyResidenceSlots(), 5);
}

TEST_F(Rent, OneIconWaitsHoweverLongThePlayerIsAway)
{
    launch(fixture("level-5.json"));
    listenFor({Event::RentCollected});
    // The second absence must add nothing while the first icon waits, so one reward of 200 and one
    // event come of both.
    game.away(1000);
    game.away(1000);
    ASSERT_TRUE(view(Condos).getRewardIcon());
    EXPECT_EQ(view(Condos).getRewardIcon()->getReward()->getCoins(), 200);
    EXPECT_FALSE(view("townhouse").getRewardIcon()) << "nobody there has a job";
    EXPECT_GT(model<ResidenceModel>("townhouse").getTimeTillCollection(), 230);

    view(Condos).getRewardIcon()->presentReward();
    EXPECT_FALSE(view(Condos).getRewardIcon());
    EXPECT_EQ(condos().getRentTimer(), 0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Rent, ATimerOfManyHoursKeepsPace)
{
    // At 150000 the values a float can hold are 1/64 apart, so adding up short frames in one could
    // drift past the 0.02 allowed here.
    changeDocument("buildingsequences", "data.01-condos.rentTime", 200000);
    launch(withBuildings(fixture("level-5.json"), {{"131f40.rentTime", 150000}}));
    const double before = condos().getRentTimer();
    game.wait(10);
    EXPECT_NEAR(condos().getRentTimer() - before, 10, 0.02);

    // Completing the timer makes no icon by itself; a later update does.
    condos().completeRentTimer();
    EXPECT_FALSE(view(Condos).getRewardIcon());
    game.wait(0.2);
    EXPECT_TRUE(view(Condos).getRewardIcon());
}

TEST_F(Rent, ARentedRoomIsInTheHousesOwnRegion)
{
    launch(fixture("full-city.json"));
    std::string house;
    region("forest").getBuildingController()->rentSlot("treehouse");
    const auto& residents = model<ResidenceModel>("treehouse").getWorkers();
    ASSERT_EQ(residents.size(), 5u);
    EXPECT_TRUE(region("forest").getCharacterController()->getModelForKey(residents.back()));

    city().rentSlot("townhouse");
    // The call also writes the key of the house it found into its argument.
    EXPECT_EQ(master().controllerWithVacantResidenceSlot(house), region("beach").getBuildingController());
    EXPECT_EQ(house, "beachhuts");
}

} // namespace
} // namespace aror
