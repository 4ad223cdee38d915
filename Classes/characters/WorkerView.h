#pragma once

#include "characters/CharacterView.h"

namespace aror {

class BuildingModel;
class WorkerModel;
enum class WorkerState;

// A worker in the street. As a visitor it waits for the taxi under a picture of where it wants to go, and once there
// either moves in, or tips and leaves. A resident idles near home until there is work to walk to.
class WorkerView : public CharacterView {
public:
    static Ref<WorkerView> create(const Ref<AnimationNode>& figure, const std::string& key)
    {
        return make<WorkerView>(figure, key);
    }
    // For a restored worker, who never shows a thought bubble.
    static Ref<WorkerView> load(const Ref<AnimationNode>& figure, const std::string& key);
    void init(const Ref<AnimationNode>& figure, const std::string& key);

    // Null while the worker is in no region.
    Ref<WorkerModel> getWorkerModel() const;
    bool selected() override;
    void deselected() override;
    void thoughtBubbleTapped() override;
    void showInfo() override {}
    void showHireMePopup();

    // The visit

    // Shows the worker waiting where it stands.
    void introduceToWorld();
    const Ref<BuildingModel>& getDestinationBuilding() const { return destinationBuilding; }
    void setDestinationBuilding(const Ref<BuildingModel>& building);
    void clearDestinationBuilding() { setDestinationBuilding(nullptr); }
    void showNextBuilding(bool show) { thoughtBubble->setVisible(show); }
    void moveThoughtBubble(Point offset);

    void stepInsideTargetBuilding();
    void promptForRent();
    void rentWorker();
    void rented();
    void giveReward();
    void shopAlert();

    // Work and leisure

    void startWork();
    void reachedWork();
    void loadForWork();
    void loadForIdling();
    void jump();
    void reachedDestination() override;
    void animNodeFinishedAnimation(const std::string& name) override;

private:
    void addShadow();
    bool isInState(WorkerState state) const;
    void setState(WorkerState state);
    void summonTaxi(int lastLevelWithHints);
    void greetPlayer(const Ref<WorkerModel>& model);
    Ref<UIOverlay> makeJoblessAlert(const WorkerModel& model);
    bool destinationHasRoom() const;
    void moveInIfStillFree();
    void tipAndLeave();
    void leaveRegion();
    std::optional<float> doorOf(const std::string& buildingKey) const;
    void waitInside(const std::string& buildingKey);
    bool walkBackHome(const WorkerModel& model);
    void startIdleAnimation();
    void idleAnimationEnded();

    Ref<BuildingModel> destinationBuilding;
    std::string idleAnimation;
    // How many more times it plays before the resident moves on.
    int idleRepeats = 0;
};

} // namespace aror
