/*
 * Runs the tree as a small elixir works. Bought decorations add to a rate and a cap, a timer of
 * seconds turns these into waiting elixir, and an icon offers it once the tree is full. The timer
 * grows frame by frame through updateElixir and in one step through updateForInterval, which also
 * moves the rewards' own clocks. A reward keeps its active flag and its time, while its effect on
 * the region, the shops or a building is applied and withdrawn here. Loading replays bought
 * decorations and active rewards, so rate, cap and effects are rebuilt rather than read.
 */
#include "seasonal/ChristmasTreeModel.h"

#include "buildings/BuildingMasterController.h"
#include "buildings/BusinessModel.h"
#include "buildings/ItemManager.h"
#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "core/GameState.h"
#include "core/TouchDBHelper.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "seasonal/ChristmasTree.h"

namespace aror {

namespace {

// Makes an offer for each entry under "data". An offer holds the tree by a Weak pointer, so the
// tree can own its offers without a cycle that would keep both alive.
template <class Offer>
std::vector<Ref<Offer>> readCatalogue(std::string_view document, const Ref<ChristmasTreeModel>& tree)
{
    std::vector<Ref<Offer>> offers;
    for (const auto& [id, entry] : TouchDBHelper::sharedHelper().getDictionaryForKey(document)["data"].members())
        offers.push_back(std::make_shared<Offer>(entry, tree));
    // Offers of equal price keep the order in which they were read. The popups use a row's number
    // as an index into this order.
    std::ranges::stable_sort(offers, {}, &Offer::getPrice);
    return offers;
}

// Gives null for a key that the catalogue lacks, and load then skips that saved entry.
template <class Offer>
Ref<Offer> offerForKey(const std::vector<Ref<Offer>>& offers, const std::string& key)
{
    const auto found = std::ranges::find(offers, key, &Offer::getKey);
    return found == offers.end() ? nullptr : *found;
}

// Null both for a key without a model and for a building that still has to be constructed, so
// callers need a single check.
Ref<BuildingView> constructedBuilding(const std::string& key)
{
    const auto model = BuildingMasterController::sharedController().getModelForKey(key);
    return model && model->isConstructed() ? model->getBuildingView() : nullptr;
}

// Takes a place in the region and scrolls to half a screen less: on a screen 1000 wide, x 1200
// becomes 700.
void scrollToCentre(float x)
{
    WorldLayer::sharedWorldLayer().getCurrentRegion()->scrollTo(x - screenWidth() / 2, true);
}

void scrollToCentre(const Ref<GameObjectView>& view)
{
    if (view)
        scrollToCentre(view->getX() + view->width() / 2);
}

// Adds the reward's percentage to what it cuts, or takes it off again. False for the kinds that cut nothing.
bool changePercentage(const ChristmasTreeReward& reward, std::int64_t sign)
{
    ItemManager& items = ItemManager::sharedManager();
    // Withdrawing passes the same percentage negated: a parameter of 15 goes in as 15 and later as
    // -15.
    const std::int64_t percent = sign * toInt(reward.getCustomParam());
    const std::string& kind = reward.getIdentifier();
    if (kind == "sale")
        items.setSellRateIncrement(percent);
    else if (kind == "stock")
        items.setStockRateIncrement(percent);
    else if (kind == "discount")
        items.setDiscount(percent);
    else
        return false;
    return true;
}

void sparkleOverShops()
{
    for (const auto& [key, building] : BuildingMasterController::sharedController().getAllConstructedBuildings())
        if (as<BusinessModel>(building))
            building->getBuildingView()->showParticleEffect();
}

} // namespace

void ChristmasTreeModel::init(const Value& entry, const std::string& id)
{
    BuildingModel::init(entry, id);
    ownerKey = entry["character"].text();
    decorations = readCatalogue<ChristmasTreeDecoration>("treedecorations", refTo(this));
    rewards = readCatalogue<ChristmasTreeReward>("treerewards", refTo(this));
}

void ChristmasTreeModel::constructionCompleted(bool loading)
{
    BuildingModel::constructionCompleted(loading);
    schedule(&ChristmasTreeModel::updateElixir);
    WorldLayer::sharedWorldLayer().startChristmas();
}

// The tree is complete from its creation on, so the saved state has nothing to add.
void ChristmasTreeModel::load(const Value& saved)
{
    for (const auto& [key, entry] : saved["decorations"].members()) {
        if (const auto decoration = decorationForKey(key)) {
            decoration->load(entry);
            if (decoration->getBought())
                boughtDecoration(decoration, false);
        }
    }
    for (const auto& [key, entry] : saved["rewards"].members()) {
        if (const auto reward = rewardForKey(key)) {
            reward->load(entry);
            if (reward->getActivated())
                restoreReward(reward);
        }
    }
    elixirCollectionTimer = saved["elixirTimer"].toDouble();
}

void ChristmasTreeModel::restoreReward(const Ref<ChristmasTreeReward>& reward)
{
    if (reward->getIdentifier() != "deco") {
        activateReward(reward, false);
        return;
    }
    // Its building may come after the tree in the saved game, and the time away may end it first.
    GameState::whenLoaded(weakCall(this, [this, reward] {
        if (reward->getActivated())
            activateReward(reward, false);
    }));
}

void ChristmasTreeModel::updateForInterval(std::int64_t seconds)
{
    if (!isConstructed())
        return;
    // The interval is added whole, so the timer may run past full; getCollectedElixir still yields
    // no more than the cap.
    if (isProducing()) {
        elixirCollectionTimer += static_cast<double>(seconds);
        offerElixir();
    }
    for (const auto& reward : rewards)
        reward->updateForInterval(static_cast<double>(seconds));
}

Ref<ChristmasTree> ChristmasTreeModel::getTreeView() const
{
    return as<ChristmasTree>(getView());
}

// Decorations

Ref<ChristmasTreeDecoration> ChristmasTreeModel::decorationForKey(const std::string& key) const
{
    return offerForKey(decorations, key);
}

// Adds the decoration's increments to the totals, so it must run once for each bought decoration:
// after the purchase, or while loading into a fresh tree. Marking the decoration as bought is left
// to the caller.
void ChristmasTreeModel::boughtDecoration(const Ref<ChristmasTreeDecoration>& decoration, bool animate)
{
    // Added as doubles, since two large ints could overflow before clampToInt limits the sum.
    elixirCollectionRate = clampToInt(static_cast<double>(elixirCollectionRate) + decoration->getElixirIncrement());
    elixirCollectionCap = clampToInt(static_cast<double>(elixirCollectionCap) + decoration->getCapIncrement());
    applyDecoration(decoration, animate);
}

void ChristmasTreeModel::applyDecoration(const Ref<ChristmasTreeDecoration>& decoration, bool animate)
{
    getTreeView()->addDecoration(*decoration, animate);
}

// Rewards

Ref<ChristmasTreeReward> ChristmasTreeModel::rewardForKey(const std::string& key) const
{
    return offerForKey(rewards, key);
}

void ChristmasTreeModel::activateReward(const Ref<ChristmasTreeReward>& reward, bool animate)
{
    Region& region = *controller->getRegion();
    const std::string& kind = reward->getIdentifier();
    // The kind is matched with this spelling, while the region knows the transport as "sleigh".
    if (kind == "sliegh") {
        region.setupTransport("sleigh");
        if (animate)
            scrollToCentre(-200);
    } else if (kind == "deco") {
        const auto building = constructedBuilding(reward->getCustomParam());
        if (building)
            building->showDecorations();
        if (animate)
            scrollToCentre(building);
    } else if (kind == "santa") {
        CharacterFactory::defaultFactory().createSanta(region.getCharacterController(), ownerKey, modelKey);
        if (animate)
            scrollToCentre(region.getCharacterController()->getViews().get(ownerKey));
    } else if (changePercentage(*reward, 1) && animate) {
        // The condition changes the percentage before it looks at animate, so a reward restored
        // from a save takes effect again, just without the sparkles.
        sparkleOverShops();
    }
}

void ChristmasTreeModel::deactivateReward(const Ref<ChristmasTreeReward>& reward)
{
    Region& region = *controller->getRegion();
    const std::string& kind = reward->getIdentifier();
    if (kind == "sliegh") {
        region.setupTransport("taxi");
    } else if (kind == "deco") {
        if (const auto building = constructedBuilding(reward->getCustomParam()))
            building->hideDecorations();
    } else if (kind == "santa") {
        region.getCharacterController()->removeOwner(ownerKey);
    } else {
        changePercentage(*reward, -1);
    }
}

// Elixir

double ChristmasTreeModel::getCollectionTime() const
{
    // At a rate of 2 a minute and a cap of 100 this gives 60 * 100 / 2 = 3000 seconds. The check
    // keeps a rate of 0 out of the division.
    return isProducing() ? 60.0 * elixirCollectionCap / elixirCollectionRate : 0;
}

int ChristmasTreeModel::getCollectedElixir() const
{
    if (!isProducing())
        return 0;
    // Rounding must not cost a full tree its last drop.
    if (elixirCollectionTimer >= getCollectionTime())
        return elixirCollectionCap;
    // With a rate of 2 and 1500 seconds on the timer this gives 2 * 1500 / 60 = 50.
    return std::clamp(clampToInt(elixirCollectionRate * elixirCollectionTimer / 60), 0, elixirCollectionCap);
}

void ChristmasTreeModel::updateElixir(float dt)
{
    if (!isProducing())
        return;
    // A full tree stops counting here, so frames add nothing while the elixir waits. If a
    // decoration lengthens the filling time, counting goes on from where it stood.
    if (elixirCollectionTimer < getCollectionTime())
        elixirCollectionTimer += dt;
    offerElixir();
}

// A new decoration changes both when the tree is full and what a waiting icon is worth.
void ChristmasTreeModel::offerElixir()
{
    const auto view = getTreeView();
    if (elixirCollectionTimer >= getCollectionTime() || view->hasElixirIcon())
        view->showElixirIcon(getCollectedElixir());
}

} // namespace aror
