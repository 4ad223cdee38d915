/*
 * Sets up a small town for tests of the characters on the street. A test fills in the town's
 * buildings and its saved characters, actions and unlocked jobs, then calls begin, which builds a
 * saved game from them and launches it; later changes to these fields do not reach the running
 * game. The static helpers look up regions, owners and views by key in the shared managers, so
 * they are meant for use after begin.
 */
#pragma once

#include "support/GameTest.h"

#include "buildings/BuildingController.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "characters/WorkerModel.h"
#include "core/RecordIds.h"
#include "core/Wallet.h"
#include "map/Region.h"
#include "map/RegionManager.h"
#include "ui/HUD.h"

#include <map>

namespace aror {

// Counts the posts of one notification.
class Heard : public Object {
public:
    explicit Heard(std::string_view name)
    {
        // The handler holds this object's address, so the counter must stay where it was made
        // while posts are counted.
        observe(name, [this](const Notification&) { ++posts; });
    }
    int count() const { return posts; }

private:
    // Mutable because tests declare their counters const, and a post must still be able to raise
    // the number.
    mutable int posts = 0;
};

// A quiet town: a house and two shops, no missions, and no visitor until a test asks for one.
class StreetTest : public GameTest {
protected:
    static constexpr const char* City = RecordId::City;
    static constexpr const char* Forest = "forest";
    static constexpr const char* Condos = RecordId::FirstResidence;
    static constexpr const char* Bakery = RecordId::FirstBusiness;
    static constexpr const char* Florist = RecordId::SecondBusiness;
    static constexpr const char* Aror = RecordId::Protagonist;
    static constexpr const char* Mabel = RecordId::FirstTutorialOwner;
    static constexpr const char* Fern = RecordId::SecondTutorialOwner;
    static constexpr int StartCoins = 1000;
    static constexpr int StartGems = 10;

    // Launches the game on the town as it is described by now.
    void begin()
    {
        // Must come before the launch, so that the game starts without missions.
        changeDocument("missionsequence", "data", Value::dictionary());
        launch(savedGame());
        // This second also passes for restored jobs: one saved with 100 left has less when begin
        // returns.
        game.wait(1);
    }

    static Region& region(const char* key) { return *RegionManager::sharedManager().getRegion(key); }
    static CharacterController& people(const char* key) { return *region(key).getCharacterController(); }
    static BuildingController& buildings(const char* key) { return *region(key).getBuildingController(); }
    static CharacterMasterController& everyone() { return CharacterMasterController::sharedController(); }
    static Ref<OwnerModel> owner(const std::string& key) { return everyone().getOwnerForKey(key); }
    static Ref<OwnerView> ownerView(const std::string& key) { return owner(key)->getOwnerView(); }
    static Wallet& wallet() { return Wallet::sharedWallet(); }

    static void stand(CharacterView& character, float x)
    {
        // Stops first, or a walk under way could carry the character off the new spot.
        character.stopMoving();
        character.setX(x);
    }

    static bool shows(std::string_view text) { return findTarget(fmt::format("\"{}\"", text)).has_value(); }

    void closePopups()
    {
        HUD::commonHUD().closeAllOverlays();
        game.wait(0.5);
    }

    std::map<std::string, std::vector<std::string>> town{{City, {Condos, Bakery, Florist}}};
    // This map and the next are keyed by region. Entries under a region that town lacks are left
    // out of the saved game.
    std::map<std::string, Value::Elements> savedCharacters;
    std::map<std::string, Value::Elements> savedActions;
    Value unlockedActions = Value::array();

private:
    Value savedGame()
    {
        Value regions;
        for (const auto& [key, ids] : town) {
            Value built = Value::array();
            for (const std::string& id : ids)
                built.append(Value::dictionary({{"id", id}, {"state", 3}}));
            regions.set(key, Value::dictionary({{"buildings", built},
                                                {"characters", Value::array(savedCharacters[key])},
                                                {"listactions", Value::array(savedActions[key])}}));
        }
        // The xp is read from the levels document, so it fits level 8 even if that table changes.
        // The spawn time of 100000 lies far beyond what these tests play, which keeps visitors
        // away.
        return Value::dictionary({
            {"savegamerev", 1},
            {"stateVersion", "1.0"},
            {"timestamp", 1800000000},
            {"user", Value::dictionary({{"level", 8}, {"xp", document("levels")["data"]["8"]["xp"]}})},
            {"wallet", Value::dictionary({{"coins", StartCoins}, {"gems", StartGems}})},
            {"regions", regions},
            {"characterActions", Value::dictionary({{"unlocked", unlockedActions}})},
            {"workerfactory", Value::dictionary({{"timetillspawn", 100000}, {"firstworker", 0}})},
        });
    }
};

} // namespace aror
