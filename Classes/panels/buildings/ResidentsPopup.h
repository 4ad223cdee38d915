#pragma once

#include "panels/buildings/BuildingPanel.h"

namespace aror {

class HUDButton;
class ResidenceModel;

// A house's panel: its five rooms side by side, and a tray with the rent that they earn. The tray reads the house
// every frame; the rooms are built again at each refresh.
class ResidentsPopup : public BuildingPanel {
public:
    // Null for a key that names no residence.
    static Ref<ResidentsPopup> create(const std::string& residenceKey);
    bool init(const std::string& residenceKey);

    void update(float dt) override;
    void refresh() override;
    void updateResidents();

    void collectRent();
    // Collecting early, for gems: the prompt, and what confirming it does.
    void showInstantCollect();
    void instantCollectRent();
    // Skips to the end of the wait, for the mission that teaches collecting.
    void instantCompleteRent();

    const Ref<HUDButton>& getCollectButton() const { return collectButton; }

private:
    void addRooms();
    void addRentTray();
    void addProgressBar();
    void addRentButtons();
    void showMissionHint();
    int secondsLeft() const;
    void payRent();

    Ref<ResidenceModel> residence;
    Ref<Node> residentsLayer;
    Ref<Sprite> tray;
    // What of the tray shows only while someone pays rent.
    Ref<Node> rentLayer;
    Ref<Label> timerLabel;
    Ref<Sprite> progressFill;
    Ref<HUDButton> collectButton;
    Ref<HUDButton> instantCollectButton;
    Ref<Label> totalLabel;
};

} // namespace aror
