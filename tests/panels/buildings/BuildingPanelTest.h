#pragma once

#include "buildings/CityTest.h"
#include "ui/HUD.h"
#include "ui/UIOverlay.h"

namespace aror {

// A test of a building's panel in the town of level 5. Its bakery has three workers, its florist one and its cinema
// none; the condos are full, and Worker_5 lives alone in the townhouse, without a job.
class BuildingPanelTest : public CityTest {
protected:
    static constexpr const char* Cinema = RecordId::RomanticComedyBuildings[2];
    static constexpr const char* Townhouse = "townhouse";

    void openTown(const std::vector<std::pair<std::string, Value>>& changes = {})
    {
        Value save = fixture("level-5.json");
        for (const auto& [path, value] : changes)
            save = withValueAt(save, path, value);
        launch(save);
    }

    template <class Popup>
    Ref<Popup> show(Ref<Popup> popup)
    {
        hud().overlayNeedsDisplay(popup);
        game.wait(0.5);
        return popup;
    }

    // Taps it, and waits for whatever opens or closes.
    [[nodiscard]] bool tap(const std::string& target) { return play(fmt::format("tap {}\nwait 0.5s", target)); }
    [[nodiscard]] bool confirm() { return tap("picture:ui-popup-green-but.png"); }

    static HUD& hud() { return HUD::commonHUD(); }
    static int openPopups() { return static_cast<int>(hud().getOverLayArray().size()); }
    static int timesShown(const std::string& text)
    {
        return static_cast<int>(std::ranges::count(visibleTexts(), text));
    }
};

} // namespace aror
