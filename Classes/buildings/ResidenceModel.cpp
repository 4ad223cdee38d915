/*
 * Lets rent build up over time and offers it once per period. After construction, updateRent adds
 * each tick to rentTimer and updateForInterval adds longer stretches at once; both then call
 * offerRentIfDue, which shows the total on the view and sets rentReady. Ticks stop counting from
 * there until collectedRent posts its event and starts the timer again.
 */
#include "buildings/ResidenceModel.h"

#include "buildings/BuildingController.h"
#include "buildings/ResidenceView.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerModel.h"
#include "core/Events.h"

namespace aror {

namespace {

constexpr int Rooms = 5;

} // namespace

void ResidenceModel::load(const Value& saved)
{
    BuildingModel::load(saved);
    for (const Value& worker : saved["workers"].elements())
        acquireWorker(worker.text());
    // Rent that was due shows again with the time away, once the residents are back.
    rentTimer = saved["rentTime"].toDouble();
}

void ResidenceModel::constructionCompleted(bool loading)
{
    BuildingModel::constructionCompleted(loading);
    totalResidenceSlots = Rooms;
    getBuildingController()->refreshResidenceSlots();
    schedule(&ResidenceModel::updateRent);
}

void ResidenceModel::evictWorker(const std::string& key)
{
    // The position in the list is the room, so everyone behind the evicted resident moves down one
    // and pays less. An unknown key changes nothing.
    if (const auto room = std::ranges::find(workers, key); room != workers.end())
        workers.erase(room);
}

void ResidenceModel::setRent(int fullHouse, int seconds)
{
    maxRent = fullHouse;
    collectionTime = seconds;
}

int ResidenceModel::rentForIndex(int room) const
{
    // The factors for rooms 0 to 4 are 1, 1.5, 2, 2.5 and 3, which add up to 10. A maxRent of 100
    // therefore gives 10, 15, 20, 25 and 30, and a full house of employed residents pays exactly
    // maxRent.
    return clampToInt((static_cast<float>(room) * 0.5f + 1) * (static_cast<float>(maxRent) / 10));
}

int ResidenceModel::rentForWorker(const std::string& key) const
{
    const auto worker = CharacterMasterController::sharedController().getWorkerForKey(key);
    if (!worker || !worker->isEmployed())
        return 0;
    const auto room = std::ranges::find(workers, key);
    return rentForIndex(room == workers.end() ? -1 : static_cast<int>(room - workers.begin()));
}

int ResidenceModel::getTotalRent() const
{
    double total = 0;
    for (const std::string& key : workers)
        total += rentForWorker(key);
    return clampToInt(total);
}

void ResidenceModel::updateRent(float dt)
{
    if (rentTimer >= collectionTime)
        return;
    rentTimer += dt;
    offerRentIfDue();
}

void ResidenceModel::updateForInterval(std::int64_t seconds)
{
    // A house still being built earns no rent for the interval.
    if (isConstructed()) {
        rentTimer += static_cast<double>(seconds);
        offerRentIfDue();
    }
    BuildingModel::updateForInterval(seconds);
}

void ResidenceModel::offerRentIfDue()
{
    // rentReady keeps rent that is already waiting from being shown a second time.
    if (rentReady || rentTimer < collectionTime)
        return;
    const int rent = getTotalRent();
    // With nobody paying, the period starts over, so a resident who finds a job later doesn't
    // bring instant rent.
    if (rent < 1) {
        resetTimer();
        return;
    }
    rentReady = true;
    as<ResidenceView>(getView())->showRent(rent);
}

void ResidenceModel::completeRentTimer()
{
    // Stops just short of the end because updateRent ignores a full timer. With a collectionTime
    // of 60 the timer goes to 59.9, and a following tick carries it over the line and makes the
    // offer.
    if (getTimeTillCollection() > 0)
        rentTimer = collectionTime - 0.1;
}

void ResidenceModel::collectedRent()
{
    post(Event::RentCollected, this);
    resetTimer();
}

void ResidenceModel::resetTimer()
{
    rentTimer = 0;
    rentReady = false;
}

} // namespace aror
