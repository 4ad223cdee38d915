#pragma once

#include "buildings/BuildingMasterController.h"
#include "core/Wallet.h"
#include "support/GameTest.h"
#include "ui/HUD.h"
#include "ui/UIOverlay.h"

namespace aror {

// A player at level 6 with 1000 coins and 5 gems, who has built only the first two buildings.
class ShoppingTest : public GameTest {
protected:
    void begin(const Value& save = fixture("shopping.json"))
    {
        launch(save);
        game.wait(1);
    }

    template <class Popup>
    Ref<Popup> open(Ref<Popup> popup)
    {
        hud().overlayNeedsDisplay(popup);
        game.wait(0.5);
        return popup;
    }

    static HUD& hud() { return HUD::commonHUD(); }
    static Wallet& wallet() { return Wallet::sharedWallet(); }
    static int countBuildings()
    {
        return BuildingMasterController::sharedController().getAllExistingBuildings().size();
    }
    static Point placeOf(std::string_view target) { return findTarget(target).value_or(Target{}).centre; }
};

} // namespace aror
