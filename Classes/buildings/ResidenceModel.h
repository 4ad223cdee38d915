#pragma once

#include "buildings/BuildingModel.h"

namespace aror {

// A house with five rooms. Residents who have a job pay rent, more for each later room, whenever the rent timer has
// filled. Paying it into the wallet is up to whoever collects.
class ResidenceModel : public BuildingModel {
public:
    static Ref<ResidenceModel> create(const Value& entry, const std::string& id)
    {
        return make<ResidenceModel>(entry, id);
    }
    void load(const Value& saved) override;
    void constructionCompleted(bool loading) override;
    void updateForInterval(std::int64_t seconds) override;

    // Residents, by room
    const std::vector<std::string>& getWorkers() const { return workers; }
    void acquireWorker(const std::string& key) { workers.push_back(key); }
    void evictWorker(const std::string& key);
    // 0 until the house is built.
    int getTotalResidenceSlots() const { return totalResidenceSlots; }
    int getEmptyResidenceSlots() const { return totalResidenceSlots - static_cast<int>(workers.size()); }

    // Rent
    void setRent(int fullHouse, int seconds);
    int getMaxRent() const { return maxRent; }
    int rentForIndex(int room) const;
    int rentForWorker(const std::string& key) const;
    int getTotalRent() const;

    int getCollectionTime() const { return collectionTime; }
    double getRentTimer() const { return rentTimer; }
    double getTimeTillCollection() const { return std::max(0.0, collectionTime - rentTimer); }
    bool isRentReady() const { return rentReady; }
    // Skips to the last moment of the period.
    void completeRentTimer();
    void collectedRent();
    void resetTimer();

private:
    void updateRent(float dt);
    void offerRentIfDue();

    std::vector<std::string> workers;
    int totalResidenceSlots = 0;
    int maxRent = 0;
    int collectionTime = 0;
    double rentTimer = 0;
    bool rentReady = false;
};

} // namespace aror
