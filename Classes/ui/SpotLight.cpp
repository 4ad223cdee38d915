#include "ui/SpotLight.h"

#include "core/TouchPriorities.h"
#include "ui/HUD.h"

namespace aror {

namespace {

// The side of the picture's middle slice, which holds the spot.
constexpr float SpotSize = 240;
// The colour at the picture's edges.
constexpr Color Shade{28, 14, 24, 153};

// The picture alone does not reach the far side of the screen from a spot near its edge.
void shadeAround(Sprite& spot)
{
    const Size size = spot.getContentSize();
    for (const int x : {-1, 0, 1})
        for (const int y : {-1, 0, 1})
            if (x != 0 || y != 0)
                spot.add(ColorLayer::create(Shade, size), size.at({x, y}));
}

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
    shadeAround(*spot);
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
