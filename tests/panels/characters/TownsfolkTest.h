#pragma once

#include "characters/CharacterMasterController.h"
#include "characters/OwnerModel.h"
#include "characters/WorkerModel.h"
#include "core/RecordIds.h"
#include "core/Wallet.h"
#include "support/GameTest.h"
#include "ui/HUD.h"
#include "ui/UIOverlay.h"

namespace aror {

// A town at level 10. Ida and Otis work at Mabel's bakery, Bruno is jobless and dreams of Fern's shop, and the barber's
// is a building site. Fern, Aror and, in the Forest, Bea each have a mission.
class TownsfolkTest : public GameTest {
protected:
    static constexpr const char* Mabel = RecordId::FirstTutorialOwner;
    static constexpr const char* Fern = RecordId::SecondTutorialOwner;
    static constexpr const char* Condos = RecordId::FirstResidence;
    static constexpr const char* Bakery = RecordId::FirstBusiness;
    static constexpr const char* Florist = RecordId::SecondBusiness;
    static constexpr const char* Barber = "ac5321f299b50e0ff6463cf88c124b51";

    // For before the launch.
    void changeSave(std::string_view path, const Value& value) { save = withValueAt(save, path, value); }

    void launchTown()
    {
        launch(save);
        game.wait(1);
    }

    template <class Popup>
    Ref<Popup> open(Ref<Popup> popup)
    {
        EXPECT_TRUE(popup);
        hud().overlayNeedsDisplay(popup);
        game.wait(0.4);
        return popup;
    }

    // Taps, and lets what opens or closes come to rest.
    void tap(std::string_view target) { EXPECT_TRUE(play(fmt::format("press {} 1s\nwait 0.4s", target))); }
    void tapText(std::string_view text) { tap(fmt::format("\"{}\"", text)); }
    void tapCross() { tap("picture:ui-close-button.png"); }

    static bool shows(std::string_view text) { return isOnScreen(fmt::format("\"{}\"", text)); }
    static HUD& hud() { return HUD::commonHUD(); }
    static int openPopups() { return static_cast<int>(hud().getOverLayArray().size()); }
    static int gems() { return Wallet::sharedWallet().getGems(); }
    static int coins() { return Wallet::sharedWallet().getCoins(); }
    static Ref<WorkerModel> worker(const std::string& key)
    {
        return CharacterMasterController::sharedController().getWorkerForKey(key);
    }
    static Ref<OwnerModel> owner(const std::string& key)
    {
        return CharacterMasterController::sharedController().getOwnerForKey(key);
    }

    Value save = fixture("townsfolk.json");
};

} // namespace aror
