/*
 * Builds the tappable icon over a map object and hands out the reward behind it. init puts the
 * picture in a menu of its own and starts an endless bob. A tap runs presentReward, which tells
 * the callback, shows the reward where the icon stands and then has the parent view move on. The
 * parent must be a GameObjectView, or a tap does nothing.
 */
#include "ui/RewardIcon.h"

#include "map/GameObjectView.h"
#include "missions/Reward.h"
#include "ui/CustomMenu.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"

namespace aror {

namespace {

constexpr int TouchPriority = -130;

std::string_view pictureOf(kRewardIconType type)
{
    switch (type) {
    case kRewardIconType::MissionGoal:
        return "thumbs-up-green.png";
    case kRewardIconType::Rent:
        return "rent-collect-icon2.png";
    case kRewardIconType::Elixir:
        return "ui-elixer-flat-icon-1.png";
    }
    return "thumbs-up-icon.png";
}

// The icon is asked before the first popup, so it has to leave that one its touches by itself.
class IconMenu : public CustomMenu {
public:
    bool onTouchBegan(const Touch& touch) override
    {
        return !HUD::commonHUD().isCovered() && CustomMenu::onTouchBegan(touch);
    }
};

} // namespace

Ref<RewardIcon> RewardIcon::create(const Ref<Reward>& reward, kRewardIconType type, Callback onCollected)
{
    return make<RewardIcon>(reward, type, std::move(onCollected));
}

void RewardIcon::init(const Ref<Reward>& waiting, kRewardIconType kind, Callback callback)
{
    reward = waiting;
    type = kind;
    onCollected = std::move(callback);

    icon = MenuItemSprite::create(pictureOf(type), pictureOf(type), weakCall(this, &RewardIcon::presentReward));
    icon->getSelectedImage()->setColor({180, 180, 180});
    add(make<IconMenu>(TouchPriority, std::vector<Ref<MenuItem>>{icon}), Point{});
    setContentSize(icon->getContentSize());

    // Each cycle goes up 5 and back down 5, so the icon ends where it began and does not drift.
    const auto up = act::easeIn(act::moveBy(0.5, {0, 5}), 1.5f);
    const auto down = act::easeOut(act::moveBy(0.5, {0, -5}), 1.5f);
    runAction(act::forever(act::sequence({up, down})));
}

void RewardIcon::presentReward()
{
    const auto view = as<GameObjectView>(refTo(getParent()));
    // The flag is set only once a view is found, and from then on further taps are ignored, so one
    // reward is not shown twice.
    if (!view || std::exchange(presented, true))
        return;
    // Keeps this icon alive to the end of the method, even if the callback or the view lets go of
    // it.
    const auto keepAlive = refTo(this);
    HintsLayer::sharedLayer().resetRewardPointer();
    if (onCollected)
        onCollected();
    reward->setAutoCollect(true);
    reward->showReward(getPosition() + view->getPosition(), 100);
    // The callback may have taken this icon away already, and the next one is not ours to remove.
    if (view->getRewardIcon() == keepAlive)
        view->rewardCollected();
}

} // namespace aror
