/*
 * Handles the selection, the buttons and the rewards of an object on the map. Rewards wait in
 * rewardQueue, and the one on show, rewardIcon, stays at the queue's front until it is collected
 * or removed. The queueing methods add at the back, and rewardCollected drops the front and shows
 * the next. Code that changes the queue must keep the shown icon and the front the same.
 */
#include "map/GameObjectView.h"

#include "core/Analytics.h"
#include "core/PhysicsWorld.h"
#include "core/RecordIds.h"
#include "core/TouchPriorities.h"
#include "core/User.h"
#include "core/WorldLayer.h"
#include "map/GameObjectController.h"
#include "missions/CharacterMissionManager.h"
#include "missions/OnboardingManager.h"
#include "missions/Reward.h"
#include "ui/CustomMenu.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/IconTray.h"
#include "ui/RewardIcon.h"
#include "ui/SpotLight.h"

namespace aror {
namespace {

constexpr int MenuOrder = 4;
constexpr int RewardIconOrder = 10;
constexpr int LastLevelWithHints = 3;

} // namespace

// The tray is the HUD's child and the body belongs to the physics world, so neither goes away with
// the view's own children.
GameObjectView::~GameObjectView()
{
    if (iconTray)
        iconTray->removeFromParent();
    if (physicsBody)
        WorldLayer::sharedWorldLayer().getPhysicsWorld()->destroyBody(physicsBody);
}

void GameObjectView::init()
{
    iconTray = HUD::commonHUD().add(IconTray::create(), Point{screenWidth() / 2, -100});
    menu = add(CustomMenu::create(Priority::ObjectMenu), Point{}, MenuOrder);
}

Ref<GameObjectModel> GameObjectView::getModel() const
{
    return controller ? controller->getModels().get(viewKey) : nullptr;
}

bool GameObjectView::touchHitTest(const Touch& touch) const
{
    return locationHitTest(touch.location);
}

bool GameObjectView::locationHitTest(Point world) const
{
    return getRect().contains(convertToLocal(world));
}

// The answer true asks the controller to work out a scroll position that centres this view.
bool GameObjectView::selected()
{
    isSelected = true;
    Analytics::getInstance().trackEvent(fmt::format("selected {}", viewKey));
    return true;
}

void GameObjectView::deselected()
{
    isSelected = false;
    if (!iconTray)
        return;
    iconTray->hide();
    // Another object's tray may have become the active one by now, and that must stay.
    if (HUD::commonHUD().getActiveTray() == iconTray)
        HUD::commonHUD().setActiveTray(nullptr);
}

void GameObjectView::setButtonsVisible(bool visible)
{
    // The reward icon is null while no reward is on show, so each pointer is checked.
    for (Node* buttons : std::initializer_list<Node*>{menu.get(), rewardIcon.get(), iconTray.get()})
        if (buttons)
            buttons->setVisible(visible);
}

void GameObjectView::setOpacity(int opacity)
{
    GridNode::setOpacity(opacity);
    if (sprite)
        sprite->setOpacity(opacity);
}

// The icon returned may still be waiting behind others; removeReward takes it in either case.
Ref<RewardIcon> GameObjectView::queueReward(kRewardIconType type, int coins, int gems, int xp, Callback onCollected)
{
    auto icon = RewardIcon::create(Reward::create(coins, gems, xp), type, std::move(onCollected));
    rewardQueue.push_back(icon);
    showRewardIcon();
    return icon;
}

void GameObjectView::queueChristmasReward(kRewardIconType type, int potions, Callback onCollected)
{
    // Potions are not among the arguments of create, so the reward starts with zero coins, gems
    // and xp and gets them afterwards.
    const auto reward = Reward::create(0, 0, 0);
    reward->setPotions(potions);
    rewardQueue.push_back(RewardIcon::create(reward, type, std::move(onCollected)));
    showRewardIcon();
}

void GameObjectView::showRewardIcon()
{
    // Only one icon is shown at a time, so a reward queued behind it waits for rewardCollected to
    // call this again.
    if (rewardIcon || rewardQueue.empty())
        return;
    rewardIcon = add(rewardQueue.front(), Point{width() / 2, getHeight()}, RewardIconOrder);
    rewardIcon->setScale(getMaxScale());
    pointAtRewardIcon();
}

void GameObjectView::pointAtRewardIcon()
{
    HintsLayer& hints = HintsLayer::sharedLayer();
    const kRewardIconType type = rewardIcon->getType();
    // Levels up to and including 3 get the pointer for a mission goal; from level 4 on it is left
    // out. The first mission adds a text and the spotlight.
    if (type == kRewardIconType::MissionGoal && User::defaultUser().getLevel() <= LastLevelWithHints) {
        if (!OnboardingManager::sharedManager().getIsFirstMission()) {
            hints.showRewardPointer(rewardIcon);
            return;
        }
        hints.showRewardPointer(rewardIcon, "Tap on the Thumbs Up icon to collect your reward!");
        SpotLight::sharedLight().showSpotOnObject(rewardIcon->getIcon());
        SpotLight::sharedLight().setShouldMove(false);
    } else if (type == kRewardIconType::Rent &&
               CharacterMissionManager::sharedManager().activeMissionGoalForKey(RecordId::CollectRentGoal)) {
        hints.showRewardPointer(rewardIcon);
    }
}

void GameObjectView::rewardCollected()
{
    if (rewardIcon) {
        // The member is cleared first, since showRewardIcon returns at once while it is set. The
        // shown icon is the queue's front, so popping the front drops the same one.
        std::exchange(rewardIcon, nullptr)->removeFromParent();
        rewardQueue.pop_front();
    }
    showRewardIcon();
    SpotLight::sharedLight().resetSpot();
}

// Searches from the front, so the oldest match is found, and the icon on show counts too.
Ref<RewardIcon> GameObjectView::findRewardIcon(kRewardIconType type) const
{
    const auto found = std::ranges::find(rewardQueue, type, &RewardIcon::getType);
    return found == rewardQueue.end() ? nullptr : *found;
}

void GameObjectView::removeReward(const Ref<RewardIcon>& icon)
{
    // A waiting icon only has to leave the queue. The one on show goes through rewardCollected
    // instead, so that the next takes its place.
    if (!icon || icon != rewardIcon) {
        std::erase(rewardQueue, icon);
        return;
    }
    // The pointer is reset only if it points at this icon, and before the icon is taken off the
    // view.
    if (HintsLayer::sharedLayer().getRewardNode() == icon)
        HintsLayer::sharedLayer().resetRewardPointer();
    rewardCollected();
}

} // namespace aror
