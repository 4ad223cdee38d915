#pragma once

#include "buildings/BuildingModel.h"
#include "map/GameObjectController.h"

namespace aror {

class BuildingView;
class BusinessModel;
class BusinessView;
class UIOverlay;

// The buildings of one region. It mirrors each model's construction on its view, passes the comings and goings of
// items and workers to the right building, and keeps the counts and lists that the HUD shows. A key that names
// nothing here is ignored.
class BuildingController : public GameObjectController {
public:
    static Ref<BuildingController> create() { return std::make_shared<BuildingController>(); }

    // Construction
    // Registers a new building, and begins its construction.
    void buildingConstructed(const std::string& key, const Ref<BuildingModel>& model, const Ref<BuildingView>& view);
    void constructionUpdate(const BuildingModel& model);
    bool canInstantFinish(const BuildingView& view) const;
    void instantBuildButtonPressed(const BuildingView& view);
    // A tap on a finished building site reveals it.
    bool willReceiveTouch(const Touch& touch, Point& scrollTarget) override;
    void updateForInterval(std::int64_t seconds);
    void loadBuildingFromDict(const Value& saved);

    // Queries, in the order the buildings were added
    Ref<BuildingModel> getModelForKey(const std::string& key) const;
    Ref<BuildingView> getViewForKey(const std::string& key) const;
    Ref<BusinessModel> getBusinessModelForItem(const std::string& itemKey) const;
    std::vector<Ref<BuildingModel>> getBuildingModels() const;
    std::vector<Ref<BuildingModel>> getConstructedBuildingModels() const;
    // These two leave out the business that employs the worker.
    std::vector<Ref<BusinessModel>> getBusinesses(const std::string& workerKey) const;
    std::vector<Ref<BusinessModel>> getConstructedBusinesses(const std::string& workerKey) const;
    // One with nobody inside.
    Ref<BusinessView> getRandomBusiness() const;
    std::string getResidenceKeyWithVacancy() const;
    std::string getSpriteNameForBuilding(const std::string& key) const;
    int getTotalNumberOfBuildings() const { return models.size(); }
    int noOfBuildingsUnderConstruction() const;
    int positionForBuilding(const std::string& key) const;
    int positionForBuildingCenter(const std::string& key) const;

    // Workers
    void workerWillJoinResidence(const std::string& workerKey, const std::string& residenceKey);
    void evictWorker(const std::string& workerKey, const std::string& residenceKey);
    void hireWorker(const std::string& workerKey, const std::string& businessKey);
    // False when the business refuses.
    bool fireWorker(const std::string& workerKey, const std::string& businessKey);
    // Moves a new worker in. Paying for it is up to the caller.
    void rentSlot(const std::string& residenceKey);
    void hireWorkerForItem(const std::string& itemKey);
    void stockingStartedForBusiness(const BusinessModel& business);
    void stockingFinishedForBusiness(const BusinessModel& business);
    void refreshResidenceSlots();
    int getEmptyResidenceSlots() const { return emptyResidenceSlots; }
    int getTotalResidenceSlots() const { return totalResidenceSlots; }

    // Items
    void itemIsStocking(const std::string& itemKey);
    void itemStartedStocking(const std::string& itemKey);
    void itemFinishedStocking(const std::string& itemKey);
    void itemStartedSelling(const std::string& itemKey);
    void itemFinishedSelling(const std::string& itemKey);
    void itemNeedsSellingForBuilding(const std::string& key, const std::string& itemKey);
    void itemStartedSellingForBuilding(const std::string& key, const std::string& itemKey);
    void showStockingPopupForItem(const std::string& itemKey);

    // The HUD's status buttons. Each show centres the next business of its list; a refresh starts over.
    void refreshIdleBusinesses();
    void refreshStockedBusinesses();
    void showIdleBusiness() { showNext(idleBusinesses, idlePosition); }
    Ref<BuildingView> showStockedBusiness() { return showNext(stockedBusinesses, stockedPosition); }
    const Dictionary<std::string>& getIdleBusinesses() const { return idleBusinesses; }
    const Dictionary<std::string>& getStockedBusinesses() const { return stockedBusinesses; }

    // Views
    void showBuildingsOverlays();
    void hideBuildingsOverlays();
    void showBuildingsDecorations();
    void hideBuildingsDecorations();
    void buildingOverlayNeedsDisplay(const Ref<UIOverlay>& popup);
    void overlayClosedForBuilding(const std::string& key);
    void showOwnerForBuilding(const std::string& key);
    // Centres the building that a local notification was about.
    void receivedNotificationWithData(const Value& data);

private:
    Ref<BusinessView> getBusinessView(const std::string& key) const;
    Ref<BusinessView> getViewForItem(const std::string& itemKey) const;
    void forEachView(void (BuildingView::*operation)());
    void refreshSelectedView();
    Ref<BuildingView> showNext(const Dictionary<std::string>& businesses, int& position);
    void centreOn(const BuildingView& view);

    int emptyResidenceSlots = 0;
    int totalResidenceSlots = 0;
    Dictionary<std::string> idleBusinesses;
    Dictionary<std::string> stockedBusinesses;
    int idlePosition = 0;
    int stockedPosition = 0;
};

} // namespace aror
