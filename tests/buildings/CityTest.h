/*
 * Gives tests short ways to the city's shared controllers, models and views, to a save with
 * changed buildings, and to the notifications posted. The accessors look things up afresh on each
 * call and dereference the result, so the game must be launched and the key must exist. A test
 * that wants the posts of the launch itself must start listening before it.
 */
#pragma once

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/BuildingView.h"
#include "buildings/ItemManager.h"
#include "core/RecordIds.h"
#include "core/Wallet.h"
#include "map/Region.h"
#include "map/RegionManager.h"
#include "support/GameTest.h"

namespace aror {

// A game test with the city's buildings at hand.
class CityTest : public GameTest {
protected:
    static constexpr const char* Condos = RecordId::FirstResidence;
    static constexpr const char* Bakery = RecordId::FirstBusiness;
    static constexpr const char* Florist = RecordId::SecondBusiness;

    // The saved game with values replaced, at paths that start in the City's list of buildings.
    static Value withBuildings(Value save, const std::vector<std::pair<std::string, Value>>& changes)
    {
        // Each change is made to the result of the one before. The path "117721.state" becomes
        // "regions.0b5cc5.buildings.117721.state".
        for (const auto& [path, value] : changes)
            save = withValueAt(save, "regions.0b5cc5.buildings." + path, value);
        return save;
    }

    static BuildingMasterController& master() { return BuildingMasterController::sharedController(); }
    static Region& region(std::string_view key = RecordId::City)
    {
        return *RegionManager::sharedManager().getRegion(key);
    }
    static BuildingController& city() { return *region().getBuildingController(); }
    static Wallet& wallet() { return Wallet::sharedWallet(); }
    static ItemManager& items() { return ItemManager::sharedManager(); }
    static StockableItem& item(const std::string& key) { return *items().itemForKey(key); }

    template <class Model = BuildingModel>
    static Model& model(const std::string& key)
    {
        // Casting to a reference throws on the wrong type, so a mistaken `Model` fails the test at
        // once.
        return dynamic_cast<Model&>(*master().getModelForKey(key));
    }
    template <class View = BuildingView>
    static View& view(const std::string& key)
    {
        return dynamic_cast<View&>(*model(key).getView());
    }

    // Notes the posts of those notifications in `heard`.
    void listenFor(std::initializer_list<std::string_view> names)
    {
        // A name is added once for every post, in the order of posting, so the size of `heard`
        // counts repeats.
        for (const std::string_view name : names)
            listener->observe(name, [this](const Notification& posted) { heard.emplace_back(posted.name); });
    }

    std::vector<std::string> heard;

private:
    Ref<Object> listener = std::make_shared<Object>();
};

} // namespace aror
