#include "ui/SpotLight.h"

#include "core/TouchPriorities.h"
#include "ui/HUD.h"

namespace aror {

namespace {

// The side of the picture's middle slice, which holds the spot.
constexpr float SpotSize = 240;

} // namespace

SpotLight& SpotLight::sharedLight()
{
    return singleton<SpotLight>();
}

void SpotLight::init()
{
    spot = add(Sprite::create("spot.png"), screenCentre());
    const float inset = std::max(0.f, (spot->height() - SpotSize) / 2);
    spot->setSliceInsets({inset, inset, inset, inset});
    spot->stretchTo(screenSize() * 1.5f);
    resetSpot();
    listenForTouches(Priority::Spotlight);
    HUD::commonHUD().add(refTo(this), 1000);
}

void SpotLight::showSpot()
{
    resetSpot();
    spot->setVisible(true);
}

void SpotLight::showSpotOnObject(const Ref<Node>& node, Point offset)
{
    resetSpot();
    if (!node)
        return;
    spotNode = node;
    nodeOffset = offset;
    placeSpot(*node);
    spot->setVisible(getLitNode() != nullptr);
    scheduleUpdate();
}

void SpotLight::resetSpot()
{
    unscheduleUpdate();
    spot->setVisible(false);
    spotNode.reset();
    nodeOffset = {};
    shouldMove = true;
}

void SpotLight::update(float)
{
    const auto node = getLitNode();
    spot->setVisible(node != nullptr);
    if (node && shouldMove)
        placeSpot(*node);
}

// The spotted node, unless it is out of the player's reach: off the scene, or behind a popup or dialogue.
Ref<Node> SpotLight::getLitNode() const
{
    auto node = getSpotNode();
    if (!node || !node->isRunning())
        return nullptr;
    const Node* front = HUD::commonHUD().getFrontScreen();
    return !front || node->isInside(*front) ? node : nullptr;
}

void SpotLight::placeSpot(const Node& node)
{
    spot->setPosition(convertToLocal(node.getWorldPosition()) + nodeOffset);
}

bool SpotLight::onTouchBegan(const Touch& touch)
{
    const auto node = getLitNode();
    return node && !node->containsWorldPoint(touch.location);
}

} // namespace aror
