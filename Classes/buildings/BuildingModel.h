#pragma once

#include "map/GameObjectModel.h"

namespace aror {

class BuildingController;
class BuildingView;

enum class BuildingState { New = 0, UnderConstruction = 1, ReadyToReveal = 2, Constructed = 3 };

// The Christmas tree counts as a residence. Nothing is built as a hero or a monster.
enum class BusinessType {
    Residence = 0,
    Business = 1,
    Food = 2,
    Entertainment = 3,
    Service = 4,
    Hero = 5,
    Monster = 6
};

// Whether that is how the catalogue spells the type.
bool isNameOfType(std::string_view name, BusinessType type);
// Nothing unless the name is that of one of the four kinds of shop.
std::optional<BusinessType> shopTypeNamed(std::string_view name);

// One building and its construction: it counts down on the world's tick, waits to be revealed by a tap, and then
// pays its experience.
class BuildingModel : public GameObjectModel {
public:
    // `entry` is the building's record in the catalogue.
    void init(const Value& entry, const std::string& id);
    virtual void load(const Value& saved);

    void beginConstruction();
    void readyForRevelation();
    // A building of the saved game is completed with `loading`, and earns nothing again.
    virtual void constructionCompleted(bool loading);

    // One tick is one second.
    void update(float dt) override;
    void updateForInterval(std::int64_t seconds) override;

    BuildingController* getBuildingController() const;
    Ref<BuildingView> getBuildingView() const;

    BuildingState getState() const { return state; }
    bool isConstructed() const { return state == BuildingState::Constructed; }
    BusinessType getType() const { return type; }
    const std::string& getBuildingName() const { return buildingName; }
    const std::string& getThumbnailName() const { return thumbnailName; }
    const std::string& getBlurb() const { return blurb; }
    const std::string& getOpenGraphID() const { return openGraphID; }
    const std::string& getOpenGraphEvent() const { return openGraphEvent; }
    // In cells.
    int getWidth() const { return width; }
    int getBuildXp() const { return buildXp; }
    void setBuildXp(int xp) { buildXp = xp; }
    // The seconds left. After time away they may be below 0, until the next tick.
    int getBuildTime() const { return buildTime; }
    int getTotalBuildTime() const { return totalBuildTime; }
    // The lines of a character dialogue; null when there are none.
    const Value& getRevealDialog() const { return revealDialog; }

protected:
    BusinessType type = BusinessType::Residence;

private:
    void readRevealDialog(const Value& entry);
    void showExperienceReward() const;

    BuildingState state = BuildingState::New;
    std::string buildingName;
    std::string thumbnailName;
    std::string blurb;
    std::string openGraphID;
    std::string openGraphEvent;
    int width = 0;
    int buildXp = 0;
    int buildTime = 0;
    int totalBuildTime = 0;
    Value revealDialog;
};

} // namespace aror
