#pragma once

#include "characters/ListActionDelegate.h"
#include "characters/MovingObjectView.h"
#include "map/AnimationNode.h"

namespace aror {

class BuildingController;
class CharacterController;
class UIOverlay;

// A person on the street: an animated figure, the buttons that float over its head, and the aimless wandering of
// someone with nothing to do. Owners, workers and elves fill in the hooks.
class CharacterView : public MovingObjectView, public AnimationNodeDelegate, public ListActionDelegate {
public:
    void init(const std::string& key);

    // Turns two characters towards each other.
    static void faceToFace(CharacterView& one, CharacterView& other);
    void faceView(const Node& view);
    void faceLeft() override;
    void faceRight() override;

    void beganMoving() override;
    // Wanders: stands for a few seconds, then strolls back the way it came.
    void reachedDestination() override;
    void switchLane(int lane) override;
    void stopMoving() override;
    void resumeMoving() override;

    virtual void showInfo();
    void overlayClosed() { currentOverlay.reset(); }
    void animNodeFinishedAnimation(const std::string& name) override;

    virtual void beginAction(const Ref<ListAction>&) {}
    virtual void startAction(const Ref<ListAction>&) {}
    virtual void loadAction(const Ref<ListAction>&) {}
    void listActionStarted(const Ref<ListAction>&) override {}
    void listActionEnded(const Ref<ListAction>&) override {}
    virtual void standWithAnimation(const std::string&) {}
    virtual void walkWithAnimation(const std::string&) {}

    // What the buttons over the head do.
    virtual void thoughtBubbleTapped() {}
    virtual void collectListActionReward() {}
    virtual void doStoryDialogue() {}
    virtual void startMission() {}
    virtual void endMission() {}

    virtual void collidedWithGround() {}
    virtual void postCollisionGround() {}

    // Null while the character is in no region.
    CharacterController* getCharacterController() const;
    // Never null: a character whose figure can't be built has an empty one.
    const Ref<AnimationNode>& getAnimNode() const { return animNode; }
    // Only workers cast one.
    const Ref<Sprite>& getShadow() const { return shadow; }
    const Ref<MenuItem>& getThoughtBubble() const { return thoughtBubble; }
    const Ref<MenuItem>& getMissionButton() const { return missionButton; }
    // The portrait that the model names.
    Ref<Sprite> getThumbnail() const;
    Ref<UIOverlay> getCurrentOverlay() const { return currentOverlay.lock(); }
    void setCurrentOverlay(const Ref<UIOverlay>& overlay) { currentOverlay = overlay; }
    bool getMovementOverride() const { return movementOverride; }
    // While set, the character does not resume walking.
    void setMovementOverride(bool overridden) { movementOverride = overridden; }

protected:
    void addChild(const Ref<Node>& child, int z) override;
    void setFigure(const Ref<AnimationNode>& figure);
    void setupPhysics();
    // Beside the head, for the character's present size.
    Point thoughtBubblePosition() const { return {width() + 15, height() + 5}; }
    // Undoes the mirroring of the whole view for one child.
    void keepReadable(Node& node) const;
    virtual void keepButtonsReadable();
    // The buildings of the character's own region.
    BuildingController* getBuildingController() const;

    Ref<Sprite> shadow;
    Ref<MenuItem> thoughtBubble;
    Ref<Node> thoughtBubbleContent;
    Ref<MenuItem> thumbsUpButton;
    Ref<MenuItem> listActionButton;
    Ref<MenuItem> missionButton;
    Ref<MenuItem> missionCompleteButton;

private:
    void addThoughtBubble();
    Ref<MenuItem> addButton(std::string_view picture, float scale, Callback onTap);
    float nextWanderStep() const;

    Ref<AnimationNode> animNode;
    Weak<UIOverlay> currentOverlay;
    bool movementOverride = false;
    // Standing between two strolls.
    bool wanderPaused = false;
};

} // namespace aror
