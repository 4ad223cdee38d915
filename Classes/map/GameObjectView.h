#pragma once

#include "map/GridNode.h"

#include <deque>

class b2Body;

namespace aror {

class CustomMenu;
class GameObjectController;
class GameObjectModel;
class IconTray;
class RewardIcon;
enum class kRewardIconType;

// How an object shows on the map: its picture, its buttons, and the rewards that wait above it, one at a time. Taps
// reach it through its controller.
class GameObjectView : public GridNode {
public:
    ~GameObjectView() override;
    // Makes the icon tray and the menu.
    void init();

    const std::string& getViewKey() const { return viewKey; }
    void setViewKey(const std::string& key) { viewKey = key; }
    GameObjectController* getController() const { return controller; }
    void setController(GameObjectController* owner) { controller = owner; }
    // Null when there is none, or no controller yet.
    Ref<GameObjectModel> getModel() const;

    // What can be tapped, in the view's own coordinates.
    virtual Rect getRect() const { return {{}, getContentSize()}; }
    virtual bool touchHitTest(const Touch& touch) const;
    virtual bool locationHitTest(Point world) const;

    // The player tapped the view. Answers whether the camera should centre it.
    virtual bool selected();
    virtual void deselected();
    bool getSelected() const { return isSelected; }

    virtual void refresh() {}
    virtual void collidedWithObject(const Ref<GameObjectView>& /*other*/) {}
    virtual void toggleHighlight() {}
    // The view's buttons hide while a popup is open.
    virtual void makeActive() { setButtonsVisible(true); }
    virtual void makeInactive() { setButtonsVisible(false); }
    // Goes for the sprite too.
    void setOpacity(int opacity) override;

    // How high above the view's foot a reward icon stands, and at what scale.
    virtual float getHeight() const { return height() + 20; }
    virtual float getMaxScale() const { return 0.75f; }

    // `onCollected` runs when the icon is tapped.
    Ref<RewardIcon> queueReward(kRewardIconType type, int coins, int gems, int xp, Callback onCollected);
    void queueChristmasReward(kRewardIconType type, int potions, Callback onCollected);
    // Takes the icon away, and shows the next.
    void rewardCollected();
    // Takes that icon away, whether it shows or still waits.
    void removeReward(const Ref<RewardIcon>& icon);
    // The first icon of that type, whether it shows or still waits; null when there is none.
    Ref<RewardIcon> findRewardIcon(kRewardIconType type) const;
    const Ref<RewardIcon>& getRewardIcon() const { return rewardIcon; }

protected:
    void showRewardIcon();

    std::string viewKey;
    GameObjectController* controller = nullptr;
    // A child of the HUD, so that it does not scroll with the map.
    Ref<IconTray> iconTray;
    Ref<CustomMenu> menu;
    Ref<Sprite> sprite;
    // Made by the physics world; destroyed with the view.
    b2Body* physicsBody = nullptr;
    bool isSelected = false;
    bool highlighted = false;

private:
    void setButtonsVisible(bool visible);
    void pointAtRewardIcon();

    Ref<RewardIcon> rewardIcon;
    // The one that shows comes first.
    std::deque<Ref<RewardIcon>> rewardQueue;
};

} // namespace aror
