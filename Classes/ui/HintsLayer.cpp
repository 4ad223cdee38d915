#include "ui/HintsLayer.h"

#include "ui/HUD.h"
#include "ui/RewardIcon.h"
#include "ui/SpotLight.h"
#include "ui/Style.h"
#include "ui/UIOverlay.h"

namespace aror {

namespace {

constexpr std::string_view Hand = "hand-pointer.png";
constexpr int HandZ = 1000;
// How far from the fingertip a button may be to count as pointed at.
constexpr float Reach = 30;

Point directionOf(float angle)
{
    return {std::cos(radians(-angle)), std::sin(radians(-angle))};
}

void aim(Sprite& hand, Point position, float angle, float bobDistance)
{
    const auto poke = act::moveBy(0.4, directionOf(angle) * bobDistance);
    hand.setPosition(position);
    hand.setRotation(angle);
    hand.runAction(act::forever(act::sequence({poke, act::reverse(poke)})));
}

void dropHand(Ref<Sprite>& hand)
{
    if (hand)
        std::exchange(hand, nullptr)->removeFromParent();
}

float distanceTo(const Rect& box, Point point)
{
    const Point nearest{std::clamp(point.x, box.minX(), box.maxX()), std::clamp(point.y, box.minY(), box.maxY())};
    return (point - nearest).length();
}

Ref<MenuItem> nearestButton(Node& root, Point place, float reach)
{
    Ref<MenuItem> nearest;
    root.forEachInTree([&](Node& node) {
        auto* button = dynamic_cast<MenuItem*>(&node);
        if (!button || !button->isShowing() || !button->isEnabled())
            return;
        if (const float distance = distanceTo(button->getWorldBox(), place); distance < reach) {
            reach = distance;
            nearest = refTo(button);
        }
    });
    return nearest;
}

// A hand means the button by its fingertip or, failing that, the node that it hangs on. Under the spotlight
// only that node can be tapped.
Point targetOf(const Sprite& hand, Node& searched, const Ref<Node>& carrier)
{
    const Point fingertip = hand.convertToWorld(hand.getContentSize().at(Anchor::Right));
    const bool spotted = carrier == SpotLight::sharedLight().getSpotNode();
    Ref<Node> target = spotted || as<MenuItem>(carrier) ? carrier : nullptr;
    if (!target)
        target = nearestButton(searched, fingertip, as<RewardIcon>(carrier) ? screenWidth() : Reach);
    if (!target && carrier && carrier->width() > 0 && carrier->width() < screenWidth())
        target = carrier;
    return target ? target->getWorldBox().centre() : fingertip;
}

// The hand on the screen is meant for a panel, whose buttons an alert keeps out of reach.
bool isAlertOverPanel()
{
    const auto& popups = HUD::commonHUD().getOverLayArray();
    return popups.size() > 1 && popups.back()->getOverlaySize() == OverlaySize::Alert;
}

// A hand on a node is out of the player's sight while the node is off the scene, or behind a popup or dialogue.
bool isInSight(const Ref<Node>& node)
{
    if (!node || !node->isRunning())
        return false;
    const Node* front = HUD::commonHUD().getFrontScreen();
    return !front || node->isInside(*front);
}

} // namespace

HintsLayer& HintsLayer::sharedLayer()
{
    return singleton<HintsLayer>();
}

void HintsLayer::init()
{
    pointer = add(Sprite::create(Hand));
    label = add(subtitleText("", screenWidth() - 20, Align::Centre));
    resetPointer();
    HUD::commonHUD().add(refTo(this), 2000);
}

Ref<Sprite> HintsLayer::showPointer(Point position, float angle, std::string_view text)
{
    showHintLabel(text);
    pointer->setVisible(true);
    aim(*pointer, position, angle, 10);
    return pointer;
}

Ref<Sprite> HintsLayer::showNodePointer(const Ref<Node>& node, Point position, float angle, std::string_view text)
{
    showHintLabel(text);
    auto hand = Sprite::create(Hand);
    if (node) {
        worldNode = node;
        worldPointer = node->add(hand, HandZ);
        aim(*hand, position, angle, 8);
    }
    return hand;
}

void HintsLayer::showRewardPointer(const Ref<Node>& node, std::string_view text)
{
    resetRewardPointer();
    showText(text);
    if (!node)
        return;
    rewardNode = node;
    rewardPointer = node->add(Sprite::create(Hand), HandZ);
    rewardPointer->setScaleY(-1);
    aim(*rewardPointer, {45, 30}, 135, 10);
    rewardHintIsNewest = true;
}

void HintsLayer::showHintLabel(std::string_view text)
{
    resetPointer();
    showText(text);
    rewardHintIsNewest = false;
}

void HintsLayer::resetPointer()
{
    hideText();
    pointer->setVisible(false);
    pointer->setScale(1);
    pointer->stopAllActions();
    dropHand(worldPointer);
    worldNode.reset();
}

void HintsLayer::resetRewardPointer()
{
    hideText();
    dropHand(rewardPointer);
    rewardNode.reset();
}

void HintsLayer::willDraw()
{
    pointer->setOpacity(isAlertOverPanel() ? 0 : 255);
    label->setOpacity(isTextInSight() ? 255 : 0);
}

// The text explains the newest hand, and goes and comes back with it. A text without a hand is always seen.
bool HintsLayer::isTextInSight() const
{
    if (rewardHintIsNewest && rewardPointer)
        return isInSight(getRewardNode());
    if (worldPointer)
        return isInSight(getWorldNode());
    return !pointer->isVisible() || pointer->getOpacity() > 0;
}

void HintsLayer::showText(std::string_view text)
{
    label->setText(text);
    label->setVisible(true);
    // A text of several lines would hang off the screen.
    label->setY(std::max(label->getY(), label->height() / 2));
}

void HintsLayer::hideText()
{
    label->setVisible(false);
    label->setPosition({screenWidth() / 2, 20});
}

std::optional<Point> HintsLayer::getPointedAt() const
{
    const auto targetOn = [](const Ref<Sprite>& hand, const Ref<Node>& node) {
        return hand && node && hand->isShowing() ? std::optional(targetOf(*hand, *node, node)) : std::nullopt;
    };
    const auto reward = targetOn(rewardPointer, getRewardNode());
    if (reward && rewardHintIsNewest && !HUD::commonHUD().isCovered())
        return reward;
    if (pointer->isShowing() && !isAlertOverPanel()) {
        Node* front = HUD::commonHUD().getFrontScreen();
        return targetOf(*pointer, front ? *front : *director().getRunningScene(), nullptr);
    }
    const auto onNode = targetOn(worldPointer, getWorldNode());
    return onNode ? onNode : reward;
}

} // namespace aror
