/*
 * Keeps a region's building models and views in two dictionaries under the same keys, and reaches
 * one from the other by key. Construction runs from buildingConstructed() through
 * constructionUpdate(), which copies the model's state to its view, to a tap that reveals the
 * building. Calls about items first search for the business that sells the item, then tell its
 * model, its view or both. The slot counts and the idle and stocked lists are not adjusted piece
 * by piece: their refresh methods rebuild them from the models and then notify the HUD.
 */
#include "buildings/BuildingController.h"

#include "buildings/BuildingConstructionIcon.h"
#include "buildings/BuildingFactory.h"
#include "buildings/BusinessModel.h"
#include "buildings/BusinessView.h"
#include "buildings/ResidenceModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerFactory.h"
#include "core/Analytics.h"
#include "core/Events.h"
#include "core/Wallet.h"
#include "map/GameObjectViewLayer.h"
#include "map/Region.h"
#include "missions/TutorialManager.h"
#include "panels/buildings/BusinessWorkersPopup.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

// Picks the objects of one kind out of a mixed dictionary, in its order; the others fail the cast
// and are left out. The result is a separate list, so callers can filter it without touching the
// dictionary.
template <class Kind, class Base>
std::vector<Ref<Kind>> allOfKind(const Dictionary<Ref<Base>>& objects)
{
    std::vector<Ref<Kind>> matches;
    for (const auto& [key, object] : objects)
        if (auto match = as<Kind>(object))
            matches.push_back(std::move(match));
    return matches;
}

// Logs twice, once for the event in general and once with the building's name added, so both
// totals can be counted.
void logForBuilding(const std::string& event, const BuildingModel& building)
{
    logEvent(event);
    logEvent(fmt::format("{} {}", event, building.getBuildingName()));
}

} // namespace

// Construction

void BuildingController::buildingConstructed(const std::string& key, const Ref<BuildingModel>& model,
                                             const Ref<BuildingView>& view)
{
    // Both sides get their controller and their place in the dictionaries before construction
    // begins, because constructionUpdate() finds the view by the model's key and would otherwise
    // do nothing.
    model->setController(this);
    view->setController(this);
    models.set(key, model);
    views.set(key, view);
    if (viewLayer)
        viewLayer->addSubview(view);
    model->beginConstruction();
    view->beganConstruction();
    // Brings the view in line with the model at once rather than at the next update.
    constructionUpdate(*model);
    HUD::commonHUD().refreshBuildingLabel();
}

// Safe to call repeatedly
void BuildingController::constructionUpdate(const BuildingModel& model)
{
    const auto view = getViewForKey(model.getModelKey());
    if (!view)
        return;
    if (model.getState() == BuildingState::UnderConstruction) {
        const double total = model.getTotalBuildTime();
        // getBuildTime() is the time still left, not the time spent. With 200 seconds in total and
        // 50 left, the progress is (200 - 50) * 100 / 200 = 75 percent.
        view->getBuildingIcon()->setProgress(static_cast<float>((total - model.getBuildTime()) * 100 / total));
        view->getBuildingIcon()->setTime(model.getBuildTime());
    } else if (model.getState() == BuildingState::ReadyToReveal) {
        view->readyForRevelation();
    } else if (model.isConstructed()) {
        view->finishedConstruction();
    }
}

// The price depends on the time left, so the answer can change from one moment to the next. A view
// without a model gets false.
bool BuildingController::canInstantFinish(const BuildingView& view) const
{
    const auto model = getModelForKey(view.getViewKey());
    return model && model->getState() == BuildingState::UnderConstruction &&
           Wallet::sharedWallet().willBeAbleToSpendGems(Wallet::getGemCostForTime(model->getBuildTime()));
}

void BuildingController::instantBuildButtonPressed(const BuildingView& view)
{
    const std::string& key = view.getViewKey();
    const auto model = getModelForKey(key);
    if (!model)
        return;
    // Logged before the checks, so that attempts which fail for lack of gems count as well.
    logForBuilding("User Tried to Speedup Building", *model);
    if (model->getState() != BuildingState::UnderConstruction)
        return;

    if (!Wallet::sharedWallet().canSpendGems(Wallet::getGemCostForTime(model->getBuildTime()))) {
        Analytics::getInstance().trackEvent(fmt::format("tried to build instantly for {} but not enough gems", key));
        showOutOfGemsAlert();
        return;
    }
    // The event goes out while the model is still under construction; readyForRevelation() comes
    // last.
    post(Event::InstantbuildBuilding, model.get());
    Analytics::getInstance().trackEvent(fmt::format("build instantly for {}", key));
    logForBuilding("User Spedup Building", *model);
    model->readyForRevelation();
}

bool BuildingController::willReceiveTouch(const Touch& touch, Point& scrollTarget)
{
    // The base class handles the touch first, and the selected view is read only after that. Its
    // result is returned unchanged, whether or not a building is revealed.
    const bool hit = GameObjectController::willReceiveTouch(touch, scrollTarget);
    const auto view = as<BuildingView>(selectedView.lock());
    if (hit && view && view->getBuildingModel()->getState() == BuildingState::ReadyToReveal) {
        audio().playEffect("Reveal.ogg");
        view->revealBuilding();
    }
    return hit;
}

void BuildingController::updateForInterval(std::int64_t seconds)
{
    for (const auto& model : models.values())
        model->updateForInterval(seconds);
}

void BuildingController::loadBuildingFromDict(const Value& saved)
{
    const std::string& key = saved["id"].text();
    // The factory's call gives no result to check, so success is read from the number of models.
    // If there were four before and there are still four after, the saved entry is skipped with a
    // warning and the rest of the game can load.
    const int formerCount = models.size();
    BuildingFactory::defaultFactory().loadBuildingForController(this, key);
    if (models.size() == formerCount) {
        logWarning("BuildingController: skipping the saved building \"{}\"", key);
        return;
    }
    // The model takes in its saved state before its view loads. The slots are counted last, since
    // a loaded residence can change them.
    getModelForKey(key)->load(saved);
    getViewForKey(key)->load();
    refreshResidenceSlots();
}

// Queries

Ref<BuildingModel> BuildingController::getModelForKey(const std::string& key) const
{
    return as<BuildingModel>(models.get(key));
}

Ref<BuildingView> BuildingController::getViewForKey(const std::string& key) const
{
    return as<BuildingView>(views.get(key));
}

Ref<BusinessView> BuildingController::getBusinessView(const std::string& key) const
{
    return as<BusinessView>(views.get(key));
}

// Searches the businesses in order and returns the first that lists the item, or null. The item
// methods below depend on this search.
Ref<BusinessModel> BuildingController::getBusinessModelForItem(const std::string& itemKey) const
{
    for (const auto& business : allOfKind<BusinessModel>(models))
        if (std::ranges::count(business->getItems(), itemKey) > 0)
            return business;
    return nullptr;
}

// Goes from the item to the model and from the model's key to the view, so null means that either
// step found nothing.
Ref<BusinessView> BuildingController::getViewForItem(const std::string& itemKey) const
{
    const auto business = getBusinessModelForItem(itemKey);
    return business ? getBusinessView(business->getModelKey()) : nullptr;
}

std::vector<Ref<BuildingModel>> BuildingController::getBuildingModels() const
{
    return allOfKind<BuildingModel>(models);
}

std::vector<Ref<BuildingModel>> BuildingController::getConstructedBuildingModels() const
{
    auto buildings = getBuildingModels();
    std::erase_if(buildings, [](const auto& building) { return !building->isConstructed(); });
    return buildings;
}

// Starts from all the businesses and drops those that already have the worker. Building sites stay
// in; getConstructedBusinesses() removes them.
std::vector<Ref<BusinessModel>> BuildingController::getBusinesses(const std::string& workerKey) const
{
    auto businesses = allOfKind<BusinessModel>(models);
    std::erase_if(businesses, [&](const auto& business) { return business->hasWorker(workerKey); });
    return businesses;
}

std::vector<Ref<BusinessModel>> BuildingController::getConstructedBusinesses(const std::string& workerKey) const
{
    auto businesses = getBusinesses(workerKey);
    std::erase_if(businesses, [](const auto& business) { return !business->isConstructed(); });
    return businesses;
}

Ref<BusinessView> BuildingController::getRandomBusiness() const
{
    auto choices = allOfKind<BusinessView>(views);
    std::erase_if(choices, [](const auto& view) { return !view->getCharactersInside().empty(); });
    // The empty case is handled first, so randomOf() is given at least one choice. With somebody
    // inside every business the result is null.
    return choices.empty() ? nullptr : randomOf(choices);
}

// The first residence with room wins, so earlier ones fill up before later ones. An empty key
// means that there is no vacancy.
std::string BuildingController::getResidenceKeyWithVacancy() const
{
    for (const auto& residence : allOfKind<ResidenceModel>(models))
        if (residence->getEmptyResidenceSlots() > 0)
            return residence->getModelKey();
    return {};
}

std::string BuildingController::getSpriteNameForBuilding(const std::string& key) const
{
    const auto view = getViewForKey(key);
    return view ? view->getBuildingSpriteName() : std::string{};
}

int BuildingController::noOfBuildingsUnderConstruction() const
{
    return static_cast<int>(std::ranges::count_if(getBuildingModels(), [](const auto& building) {
        const BuildingState state = building->getState();
        // A finished site still counts until it is revealed. The comparison relies on the order of
        // BusinessType: Hero and whatever follows it in the enum are left out, so a new type has
        // to be placed with that in mind.
        return (state == BuildingState::UnderConstruction || state == BuildingState::ReadyToReveal) &&
               building->getType() < BusinessType::Hero;
    }));
}

int BuildingController::positionForBuilding(const std::string& key) const
{
    const auto view = views.get(key);
    return view ? clampToInt(view->getX()) : 0;
}

// Adds half the width to the left edge: a building at 100 that is 80 wide has its centre at 140.
// An unknown key gives 0, which is also a possible position.
int BuildingController::positionForBuildingCenter(const std::string& key) const
{
    const auto view = views.get(key);
    return view ? clampToInt(positionForBuilding(key) + view->width() / 2.0) : 0;
}

// Workers

void BuildingController::workerWillJoinResidence(const std::string& workerKey, const std::string& residenceKey)
{
    if (const auto residence = as<ResidenceModel>(models.get(residenceKey)))
        residence->acquireWorker(workerKey);
    // The recount covers all residences, so it comes after the worker has moved in. The selected
    // view is refreshed last and can show the new state.
    refreshResidenceSlots();
    refreshSelectedView();
}

void BuildingController::evictWorker(const std::string& workerKey, const std::string& residenceKey)
{
    if (const auto residence = as<ResidenceModel>(models.get(residenceKey)))
        residence->evictWorker(workerKey);
    refreshResidenceSlots();
    refreshSelectedView();
}

void BuildingController::hireWorker(const std::string& workerKey, const std::string& businessKey)
{
    if (const auto business = as<BusinessModel>(models.get(businessKey)))
        business->hireWorker(workerKey);
    refreshSelectedView();
}

bool BuildingController::fireWorker(const std::string& workerKey, const std::string& businessKey)
{
    const auto business = as<BusinessModel>(models.get(businessKey));
    // An unknown key, or one that is not a business, also gives false. The selected view is
    // refreshed in either case.
    const bool fired = business && business->fireWorker(workerKey);
    refreshSelectedView();
    return fired;
}

// The selection is held weakly, so there may be no view left to refresh.
void BuildingController::refreshSelectedView()
{
    if (const auto view = selectedView.lock())
        view->refresh();
}

void BuildingController::rentSlot(const std::string& residenceKey)
{
    // Only checks that the key names a residence; whether it has a free slot is not checked here.
    if (as<ResidenceModel>(models.get(residenceKey)))
        WorkerFactory::defaultFactory().addNewWorkerToResidence(region->getCharacterController(), residenceKey);
}

void BuildingController::hireWorkerForItem(const std::string& itemKey)
{
    const auto view = getViewForItem(itemKey);
    if (!view)
        return;
    // Asks for workers who could take a job in this business before opening the popup, so the
    // player gets a hint instead of an empty list.
    if (region->getCharacterController()->getAllValidWorkers(view->getViewKey()).empty())
        showAlert("Wait for workers to come, or rent slots in residences");
    else
        buildingOverlayNeedsDisplay(BusinessWorkersPopup::create(view->getViewKey()));
}

// Sends the whole staff to work through the region's character controller;
// stockingFinishedForBusiness() is the counterpart that stops them.
void BuildingController::stockingStartedForBusiness(const BusinessModel& business)
{
    for (const std::string& worker : business.getWorkers())
        region->getCharacterController()->startWork(worker);
}

void BuildingController::stockingFinishedForBusiness(const BusinessModel& business)
{
    for (const std::string& worker : business.getWorkers())
        region->getCharacterController()->stopWork(worker);
}

void BuildingController::refreshResidenceSlots()
{
    // Both counts start from zero, so repeated calls do not add up. Residences with 4 and 2 slots,
    // of which 1 and 2 are empty, give 6 in total and 3 empty. The HUD is told once the sums are
    // complete.
    totalResidenceSlots = emptyResidenceSlots = 0;
    for (const auto& residence : allOfKind<ResidenceModel>(models)) {
        totalResidenceSlots += residence->getTotalResidenceSlots();
        emptyResidenceSlots += residence->getEmptyResidenceSlots();
    }
    HUD::commonHUD().refreshResidenceSlotsLabel();
}

// Items

void BuildingController::itemIsStocking(const std::string& itemKey)
{
    if (const auto view = getViewForItem(itemKey))
        view->itemStartedStocking(itemKey);
}

void BuildingController::itemStartedStocking(const std::string& itemKey)
{
    const auto business = getBusinessModelForItem(itemKey);
    if (!business)
        return;
    // The model is told first, then the view through itemIsStocking(), which by itself leaves the
    // model as it is.
    business->itemStartedStocking(itemKey);
    itemIsStocking(itemKey);
    Analytics::getInstance().trackEvent(fmt::format("stocking {} in {}", itemKey, business->getModelKey()));
}

void BuildingController::itemFinishedStocking(const std::string& itemKey)
{
    // The model is brought up to date before the view, which is not told which item finished.
    if (const auto business = getBusinessModelForItem(itemKey))
        business->itemFinishedStocking(itemKey);
    if (const auto view = getViewForItem(itemKey))
        view->itemFinishedStocking();
}

// Tells the model only. The view hears of a sale through itemStartedSellingForBuilding(), which in
// turn leaves the model alone.
void BuildingController::itemStartedSelling(const std::string& itemKey)
{
    if (const auto business = getBusinessModelForItem(itemKey))
        business->itemStartedSelling(itemKey);
}

void BuildingController::itemFinishedSelling(const std::string& itemKey)
{
    if (const auto business = getBusinessModelForItem(itemKey))
        business->itemFinishedSelling(itemKey);
    if (const auto view = getViewForItem(itemKey))
        view->itemFinishedSelling();
}

void BuildingController::itemNeedsSellingForBuilding(const std::string& key, const std::string& itemKey)
{
    if (const auto view = getBusinessView(key))
        view->itemNeedsSelling(itemKey);
}

void BuildingController::itemStartedSellingForBuilding(const std::string& key, const std::string& itemKey)
{
    if (const auto view = getBusinessView(key))
        view->itemStartedSelling(itemKey);
}

void BuildingController::showStockingPopupForItem(const std::string& itemKey)
{
    const auto view = getViewForItem(itemKey);
    if (!view)
        return;
    centreOn(*view);
    // Recording the selection lets refreshSelectedView() reach this building when its staff
    // changes.
    selectedView = view;
    view->selected();
    view->showItems();
}

// The HUD's status buttons

void BuildingController::refreshIdleBusinesses()
{
    idleBusinesses.clear();
    idlePosition = 0;
    for (const auto& business : allOfKind<BusinessModel>(models)) {
        // During the tutorial all businesses are skipped: the list ends up empty, and the views
        // keep the idle or busy look they had.
        if (!business->isConstructed() || TutorialManager::defaultManager().tutorialActive())
            continue;
        const std::string& key = business->getModelKey();
        if (business->isIdle()) {
            // Key and value are the same, so the dictionary serves as an ordered list of keys that
            // showNext() can step through.
            idleBusinesses.set(key, key);
            getBusinessView(key)->setIdle();
        } else {
            getBusinessView(key)->setBusy();
        }
    }
    HUD::commonHUD().refreshIdleBusinesses();
}

// Lists the businesses that hold unsold items. Unlike the idle list, it takes no notice of the
// tutorial or of construction.
void BuildingController::refreshStockedBusinesses()
{
    stockedBusinesses.clear();
    stockedPosition = 0;
    for (const auto& business : allOfKind<BusinessModel>(models))
        if (!business->getUnsoldItems().empty())
            stockedBusinesses.set(business->getModelKey(), business->getModelKey());
    HUD::commonHUD().refreshStockedBusinesses();
}

Ref<BuildingView> BuildingController::showNext(const Dictionary<std::string>& businesses, int& position)
{
    if (businesses.empty())
        return nullptr;
    // The position only counts up, and the remainder wraps it around: with three businesses,
    // successive calls show 0, 1, 2 and then 0 again. It is taken by reference, so each list keeps
    // its own place between calls.
    auto view = getViewForKey(businesses.keys()[position++ % businesses.size()]);
    centreOn(*view);
    return view;
}

void BuildingController::centreOn(const BuildingView& view)
{
    // Puts the middle of the building at the middle of the screen. With x at 1000, a width of 200
    // and a screen 800 wide, the target is 1000 - 400 + 100 = 700, and the building's centre at
    // 1100 lies 400 from the left.
    region->scrollTo(view.getX() - screenWidth() / 2 + view.width() / 2, true);
}

// Views

void BuildingController::forEachView(void (BuildingView::*operation)())
{
    // Takes a pointer to a BuildingView method, so the four show and hide methods below share one
    // loop.
    for (const auto& view : allOfKind<BuildingView>(views))
        (*view.*operation)();
}

void BuildingController::showBuildingsOverlays()
{
    forEachView(&BuildingView::showBuildingOverlay);
}

void BuildingController::hideBuildingsOverlays()
{
    forEachView(&BuildingView::hideBuildingOverlay);
}

void BuildingController::showBuildingsDecorations()
{
    forEachView(&BuildingView::showDecorations);
}

void BuildingController::hideBuildingsDecorations()
{
    forEachView(&BuildingView::hideDecorations);
}

void BuildingController::buildingOverlayNeedsDisplay(const Ref<UIOverlay>& popup)
{
    HUD::commonHUD().overlayNeedsDisplay(popup);
}

void BuildingController::overlayClosedForBuilding(const std::string& key)
{
    if (const auto view = getViewForKey(key))
        view->overlayClosed();
}

void BuildingController::showOwnerForBuilding(const std::string& key)
{
    const auto business = as<BusinessModel>(models.get(key));
    if (!business)
        return;
    const std::string& owner = business->getOwnerKey();
    // The owner may be in the care of another controller than this region's, so the master
    // controller is asked who has the character. Without an answer nothing scrolls.
    if (CharacterController* people = CharacterMasterController::sharedController().controllerForCharacterKey(owner))
        people->scrollToCharacter(owner);
}

void BuildingController::receivedNotificationWithData(const Value& data)
{
    // Only scrolls to the building; unlike showStockingPopupForItem(), it neither selects it nor
    // opens anything.
    if (const auto view = getViewForKey(data["objectid"].text()))
        centreOn(*view);
}

} // namespace aror
