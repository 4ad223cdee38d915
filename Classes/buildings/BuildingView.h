#pragma once

#include "map/GameObjectView.h"

namespace aror {

class AnimationNode;
class BuildingAlertIcon;
class BuildingCharacterIcon;
class BuildingConstructionIcon;
class BuildingController;
class BuildingModel;
class CharacterView;
class ListAction;
class UIOverlay;

// What the player sees of a building: first a building site with its countdown, then the picture or the skeleton that
// the catalogue names, and above it an icon for whoever is visiting.
class BuildingView : public GameObjectView {
public:
    // `entry` is the building's record in the catalogue.
    void init(const Value& entry, const std::string& id);
    // Follows the model's load.
    void load();

    BuildingController* getBuildingController() const;
    Ref<BuildingModel> getBuildingModel() const;

    bool selected() override;
    // Refreshes the popup that the view has open.
    void refresh() override;
    float getHeight() const override { return 150; }
    float getMaxScale() const override { return 1; }

    // Construction
    void beganConstruction();
    void readyForRevelation();
    void revealBuilding();
    virtual void finishedConstruction();
    virtual void showRevealDialog();
    bool canInstantFinish() const;
    void instantBuild();
    void promptInstantBuild();

    // Popups
    void showInfo();
    void overlayClosed() { currentOverlay.reset(); }
    Ref<UIOverlay> getCurrentOverlay() const { return currentOverlay.lock(); }

    // Looks. The overlay is the building's snow.
    void showBuildingOverlay();
    void hideBuildingOverlay();
    void showDecorations();
    void hideDecorations();
    void playAnimation();
    void stopAnimation();
    void showParticleEffect();
    bool getDarkened() const { return darkened; }
    virtual void setDarkened(bool dark);
    void toggleHighlight() override;

    // Visitors on a timed action
    void characterReachedForAction(const Ref<CharacterView>& character, const Ref<ListAction>& action);
    virtual void finishCharacterAction(const Ref<CharacterView>& character);
    void characterIconPressed();
    // In the order they came.
    std::vector<Ref<CharacterView>> getCharactersInside() const;

    // In cells.
    int getWidth() const { return gridWidth; }
    float getYOffset() const { return yOffset; }
    const std::string& getBuildingSpriteName() const { return buildingSpriteName; }
    const Ref<BuildingConstructionIcon>& getBuildingIcon() const { return buildingIcon; }
    const Ref<BuildingAlertIcon>& getRevealIcon() const { return revealIcon; }
    const Ref<BuildingCharacterIcon>& getCharacterIcon() const { return characterIcon; }

protected:
    static constexpr float IconScale = 0.85f;

    // Puts a hidden icon above the roof, as a named control.
    void addIcon(Menu& iconMenu, const Ref<MenuItem>& icon, std::string_view controlId);
    // An empty id leaves the button unnamed.
    void addTrayButton(std::string_view text, std::string_view icon, Callback action, std::string_view controlId,
                       int tag = NoTag);
    void showPopup(const Ref<UIOverlay>& popup);
    // Leaves the building time to wobble before `open` runs; taps meanwhile open nothing more.
    void openAfterTap(Callback open, std::string_view sound);
    void logSelection(const std::string& event) const;
    void setTint(Color color);
    // Whether finishing the construction now is a reveal in front of the player, and not part of a restore.
    bool revealsInPlay() const;

    Ref<Menu> characterMenu;

private:
    void addPictures(const Value& entry);
    void addAnimation(const Value& entry);
    void addIcons();
    void playReveal();
    void stopTapSound();
    void squash();
    // The skeleton if there is one, and otherwise the sprite.
    Node& getFacade() const;

    int gridWidth = 0;
    float yOffset = 0;
    std::string buildingSpriteName;
    std::string animationName;
    Ref<Sprite> overlaySprite;
    Ref<Sprite> decorationsSprite;
    Ref<AnimationNode> animationNode;
    Ref<AnimationNode> constructionAnimation;
    Ref<BuildingConstructionIcon> buildingIcon;
    Ref<BuildingAlertIcon> revealIcon;
    Ref<BuildingCharacterIcon> characterIcon;
    std::vector<Weak<CharacterView>> charactersInside;
    Weak<UIOverlay> currentOverlay;
    std::string tapSound;
    int tapSoundId = Audio::NoEffect;
    bool darkened = false;
    bool popupPending = false;
};

} // namespace aror
