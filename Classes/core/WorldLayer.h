#pragma once

#include "Prelude.h"

namespace aror {

class LoadingScreen;
class PhysicsWorld;
class Region;
class WorldBlockLayer;

enum class WorldType { Snow = 0, Normal = 1 };

// The root of the game's one scene. It loads the game, owns the regions and shows one of them, hands it the touches
// that nothing else takes, and drives the economy with a tick every second.
class WorldLayer : public Layer {
public:
    static WorldLayer& sharedWorldLayer();
    static Ref<Scene> scene();
    void init();

    // Null until loading has finished.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld.get(); }
    Region* getCurrentRegion() const { return currentRegion; }
    // City, Forest, Beach.
    const std::vector<Region*>& getRegions() const { return regions; }
    WorldType getWorldType() const { return worldType; }
    bool getIsChristmasStarted() const { return christmasStarted; }
    // The place on the map that is at the screen's left edge.
    float getWorldOffset() const;
    float getWorldWidth() const;

    void switchToRegion(int index);
    void switchRegion(const std::string& key);
    void nextRegion();

    // Keeps touches from the map.
    void disableScrolling();
    void enableScrolling();
    // Keeps touches from everything.
    void disableControls();
    void enableControls();
    void enableCinematicMode();
    void disableCinematicMode();

    // Turns the world to snow, for good.
    void updateWorldUI();
    // Puts the snow on the City's buildings, if it has fallen.
    void showSnowOnBuildings();
    void startChristmas();

    void loadingFinished();
    void begin();
    // Begins a new game with the step-by-step tutorial.
    void beginWithTutorial();
    // Replicates the documents again, behind a loading screen.
    void sync();
    void promptForRating();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onBackKey() override;

private:
    void showLoadingScreen(bool preload);
    void setupShaders();
    void preloadSoundEffects();
    void addRegion(Region* region);
    void startNewGame();
    void setupWorld();
    void tick();
    void box2dTick(float dt);

    Ref<WorldBlockLayer> scrollingBlock;
    Ref<WorldBlockLayer> controlsBlock;
    Ref<PhysicsWorld> physicsWorld;
    Ref<ColorLayer> topBar;
    Ref<ColorLayer> bottomBar;
    std::vector<Region*> regions;
    Region* currentRegion = nullptr;
    int currentRegionIndex = 0;
    WorldType worldType = WorldType::Normal;
    bool christmasStarted = false;
    bool firstLoad = true;
};

} // namespace aror
