#pragma once

#include "map/GridNode.h"

namespace aror {

class Backdrop;
class BuildingController;
class BuildingLayer;
class CharacterController;
class CharacterLayer;
class GameObjectView;
class Transporter;
class WorkerModel;
class WorkerView;

enum class RegionType { City = 0, Forest = 1, Beach = 2 };

// Nothing for a name that is none of the three.
std::optional<RegionType> regionTypeNamed(std::string_view name);

// One side-scrolling street with its buildings, its people and its vehicle. It turns touches into drags and taps, and
// moves the camera.
class Region : public GridNode {
public:
    // `entry` is the region's record in the "regions" document.
    static Ref<Region> create(const std::string& key, const Value& entry);
    void init(const std::string& regionKey, const Value& entry);

    RegionType getType() const { return type; }
    const std::string& getKey() const { return key; }
    const std::string& getBgTrack() const { return bgTrack; }
    const std::string& getEnvTrack() const { return envTrack; }
    const Ref<ScrollView>& getScrollView() const { return scrollView; }
    BuildingController* getBuildingController() const { return buildingController.get(); }
    CharacterController* getCharacterController() const { return characterController.get(); }
    const Ref<Transporter>& getTransporter() const { return transporter; }

    // The street's ends, in points. The right one moves out as buildings are added.
    float getMinRegionBounds() const { return minRegionBounds; }
    void setMinRegionBounds(float x) { minRegionBounds = x; }
    float getMaxRegionBounds() const { return maxRegionBounds; }
    void setMaxRegionBounds(float x) { maxRegionBounds = x; }
    float getRegionWidth() const { return regionWidth; }
    void setRegionWidth(float points) { regionWidth = points; }
    static int getMaxRegionWidth() { return 25; }

    // The camera. Its position is the place on the map that is at the screen's left edge.
    float getRegionOffset() const { return -scrollView->getOffset().x; }
    void scrollTo(float x, bool hideTrays);
    // These centre the view: gliding, at once, or behind a white flash.
    void panToGameObject(const Ref<GameObjectView>& view);
    void switchToGameObject(const Ref<GameObjectView>& view);
    void flashToGameObject(const Ref<GameObjectView>& view);
    // The player can't touch the map while the camera follows a view.
    void startFollowingGameObject(const Ref<GameObjectView>& view);
    void stopFollowingGameObject(const Ref<GameObjectView>& view);

    // Brings in the "sleigh" or, for any other name, the taxi, as soon as the present vehicle is idle.
    void setupTransport(const std::string& name);
    void introduceWorker(const Ref<WorkerModel>& model, const Ref<WorkerView>& view);
    void tintAllBuildings(bool darkened);
    void showVRLBoard(Point position);
    // Opens the list of what can be built here.
    void build();

    // Builds the backdrop anew.
    void updateRegionEnvironment(bool holiday);
    void addSnow();
    void showParticleEffect();
    void hideParticleEffect();

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void addBackground(const std::string& file);
    void layoutRegion(const Value& entry);
    void addControllers();
    void handleTap(const Touch& touch);
    void hideAllTrays();
    void follow();
    void swapTransporterIfIdle();
    void highlightBuildingUnderTransporter();

    RegionType type = RegionType::City;
    std::string key;
    std::string bgTrack;
    std::string envTrack;
    float minRegionBounds = 0;
    float maxRegionBounds = 0;
    float regionWidth = 0;

    Ref<ScrollView> scrollView;
    Ref<Backdrop> backdrop;
    Ref<BuildingLayer> buildingLayer;
    Ref<CharacterLayer> characterLayer;
    Ref<BuildingController> buildingController;
    Ref<CharacterController> characterController;
    Ref<Transporter> transporter;
    std::optional<std::string> nextTransport;
    Ref<ParticleSystem> snow;
    Weak<GameObjectView> followedView;
    bool dragging = false;
};

} // namespace aror
