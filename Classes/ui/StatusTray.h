#pragma once

#include "ui/SideTray.h"
#include "ui/StatusButton.h"

namespace aror {

class AnimationNode;
class BusinessModel;
class ObjectivesButton;

// The column of buttons at the left edge that call attention to what waits in the region on screen: idle shops, unsold
// goods, a visitor, missions to take and up to four in progress. A tap takes the player there.
class StatusTray : public SideTray {
public:
    void init() { build(); }
    // Builds it afresh, with every button hidden.
    void build();
    void addSnow();

    void refreshIdleBusinesses();
    void refreshStockedBusinesses();
    void refreshNewWorker();
    void refreshMissions();

    const std::vector<Ref<StatusButton>>& getStatusButtonsArray() const { return buttons; }
    ObjectivesButton& getObjectivesButton() const { return *objectivesButton; }

private:
    void addSlider();
    void addColumn();
    void addButtons();
    Ref<StatusButton> addButton(kButtonType type, void (StatusTray::*action)());
    void addObjectivesButton();

    void showUnsoldItemOf(const Ref<BusinessModel>& business);
    void showMissionOf(const std::string& characterKey, StatusButton& button);
    void updateStatusButtons();
    void updateNotificationCount();
    void setButtonsEnabled(bool enabled);

    void viewIdleBuildings();
    void viewUnsoldItems();
    void viewNewWorker();
    void viewInactiveMissions();
    void viewSelectedMission();

    Ref<Sprite> traySprite;
    Ref<ScrollView> scrollView;
    Ref<Menu> menu;
    // Top down.
    std::vector<Ref<StatusButton>> buttons;
    Ref<StatusButton> idleButton;
    Ref<StatusButton> unsoldButton;
    Ref<StatusButton> newWorkerButton;
    Ref<StatusButton> inactiveMissionsButton;
    Ref<HUDButton> countDial;
    Ref<Label> countLabel;
    Ref<ObjectivesButton> objectivesButton;
};

} // namespace aror
