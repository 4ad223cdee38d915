/*
 * Runs the figure of a person, the buttons over its head and its wandering. init builds the bubble
 * and the buttons, all hidden, and setFigure must follow before the character walks or stops,
 * because both play animations on the figure unchecked. Wandering is driven by reachedDestination,
 * which on each call stands still, turns round or sets off on the next stroll. Turning mirrors the
 * whole view, so the facing methods then flip some of its children back to keep them readable.
 */
#include "characters/CharacterView.h"

#include "characters/CharacterController.h"
#include "characters/CharacterLayer.h"
#include "characters/CharacterModel.h"
#include "core/Analytics.h"
#include "core/PhysicsWorld.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "panels/characters/CharacterInfoPopup.h"
#include "ui/CustomMenu.h"
#include "ui/RewardIcon.h"

namespace aror {
namespace {

// How far a stroll stays inside the walking bounds, and the shortest one worth taking.
constexpr float WanderMargin = 200;
constexpr float ShortestStroll = 20;

} // namespace

void CharacterView::init(const std::string& key)
{
    MovingObjectView::init();
    setViewKey(key);
    setIgnoresAnchor(false);

    addThoughtBubble();
    // The callbacks name virtual methods, so a tap runs the override of the derived class.
    thumbsUpButton = addButton("thumbs-up-green.png", 0.75f, weakCall(this, &CharacterView::collectListActionReward));
    listActionButton = addButton("ui-hud-list-action-button.png", 1, weakCall(this, &CharacterView::doStoryDialogue));
    missionButton = addButton("new-mission-icon-dial.png", 0.75f, weakCall(this, &CharacterView::startMission));
    missionCompleteButton = addButton("mission-head-icon-color3.png", 0.5f, weakCall(this, &CharacterView::endMission));
}

void CharacterView::addThoughtBubble()
{
    constexpr std::string_view Picture = "ui-hud-visitor-thought-bubble.png";
    thoughtBubble = MenuItemSprite::create(Picture, Picture, weakCall(this, &CharacterView::thoughtBubbleTapped));
    thoughtBubble->place(thoughtBubblePosition(), Anchor::Bottom);
    thoughtBubble->setVisible(false);
    // The content node is as large as the bubble, so that whatever is put inside can be placed
    // against the bubble's own size.
    thoughtBubbleContent = thoughtBubble->add(Node::create());
    thoughtBubbleContent->setContentSize(thoughtBubble->getContentSize());
    add(Menu::create({thoughtBubble}), Point{});
}

Ref<MenuItem> CharacterView::addButton(std::string_view picture, float scale, Callback onTap)
{
    auto button = menu->add(MenuItemSprite::create(picture, picture, std::move(onTap)));
    button->setScale(scale);
    button->setVisible(false);
    return button;
}

void CharacterView::setFigure(const Ref<AnimationNode>& figure)
{
    if (animNode)
        animNode->removeFromParent();
    // An empty skeleton stands in for a missing figure, which lets the other methods use animNode
    // without testing for null.
    animNode = figure ? figure : AnimationNode::createWithSkeleton(Skeleton::create(nullptr));
    add(animNode, Point{}, Anchor::BottomLeft);
}

void CharacterView::setupPhysics()
{
    if (PhysicsWorld* world = WorldLayer::sharedWorldLayer().getPhysicsWorld())
        physicsBody = world->createCharacterBody(*this);
}

CharacterController* CharacterView::getCharacterController() const
{
    return dynamic_cast<CharacterController*>(getController());
}

BuildingController* CharacterView::getBuildingController() const
{
    const Region* region = controller ? controller->getRegion() : nullptr;
    return region ? region->getBuildingController() : nullptr;
}

Ref<Sprite> CharacterView::getThumbnail() const
{
    const auto model = as<CharacterModel>(getModel());
    return model && !model->getThumbnailName().empty() ? Sprite::create(model->getThumbnailName()) : nullptr;
}

void CharacterView::showInfo()
{
    Analytics::getInstance().trackEvent(fmt::format("showInfo {}", viewKey));
    const auto popup = CharacterInfoPopup::create(viewKey);
    // This reference is weak and does not keep the popup alive; whoever displays it has to.
    currentOverlay = popup;
    if (CharacterController* characters = getCharacterController())
        characters->characterOverlayNeedsDisplay(popup);
}

void CharacterView::animNodeFinishedAnimation(const std::string& name)
{
    if (name == "disappearing")
        setVisible(false);
}

// Facing

void CharacterView::faceToFace(CharacterView& one, CharacterView& other)
{
    one.faceView(other);
    other.faceView(one);
}

// Compares the two x values as they are, so both nodes must share a coordinate space. At equal x
// the character keeps its present facing.
void CharacterView::faceView(const Node& view)
{
    if (view.getX() < getX())
        faceLeft();
    else if (view.getX() > getX())
        faceRight();
}

void CharacterView::faceLeft()
{
    MovingObjectView::faceLeft();
    keepButtonsReadable();
}

void CharacterView::faceRight()
{
    MovingObjectView::faceRight();
    keepButtonsReadable();
}

void CharacterView::keepReadable(Node& node) const
{
    // Takes the sign of the view's scale and keeps the node's own size. In a view scaled by -1, a
    // button of 0.75 becomes -0.75, and the two signs cancel on screen. Repeating the call changes
    // nothing, as plain negation would.
    node.setScaleX(std::copysign(node.getScaleX(), getScaleX()));
}

void CharacterView::keepButtonsReadable()
{
    keepReadable(*thumbsUpButton);
    keepReadable(*missionButton);
    if (const auto& icon = getRewardIcon())
        keepReadable(*icon);
}

void CharacterView::addChild(const Ref<Node>& child, int z)
{
    MovingObjectView::addChild(child, z);
    // Children are otherwise set right only when the character turns, so an icon added to an
    // already mirrored view needs it here.
    if (as<RewardIcon>(child))
        keepReadable(*child);
}

// Walking

void CharacterView::beganMoving()
{
    // The last argument is 1 at the normal walking speed and 2 at twice that, which keeps the
    // steps in time with the ground covered.
    animNode->playAnimation(getWalkingAnimation(), true, speedX / WalkingSpeed);
}

void CharacterView::resumeMoving()
{
    if (movementOverride)
        return;
    MovingObjectView::resumeMoving();
    beganMoving();
}

void CharacterView::stopMoving()
{
    MovingObjectView::stopMoving();
    animNode->playAnimation(getStandingAnimation());
    // This drops a pause that is still pending, so a new pause has to be set after stopMoving, as
    // reachedDestination does.
    cancelPause();
}

void CharacterView::switchLane(int lane)
{
    laneNumber = lane;
    destination.y = CharacterLayer::laneY(lane);
    if (auto* street = dynamic_cast<CharacterLayer*>(getParent()))
        street->switchLane(*this, lane);
}

void CharacterView::reachedDestination()
{
    // Measured before any turn below, because the direction of the stroll depends on the present
    // facing.
    const float stroll = nextWanderStep();
    speedX = WalkingSpeed;

    if (!wanderPaused) {
        wanderPaused = true;
        stopMoving();
        pauseAtDestination((randomBelow(300) + 200) / 100.0);
    } else if (std::abs(stroll) < ShortestStroll) {
        // wanderPaused stays set here, so the next call goes straight to measuring a stroll, now
        // in the other direction.
        isFacingRight() ? faceLeft() : faceRight();
        stopMoving();
        pauseAtDestination(1.5);
    } else {
        wanderPaused = false;
        moveTo(getPosition() + Point{stroll, 0});
    }
}

float CharacterView::nextWanderStep() const
{
    const CharacterController* characters = getCharacterController();
    // Zero counts as too short a stroll, so without a controller the character only turns about on
    // the spot.
    if (!characters)
        return 0;
    const float min = characters->getMinCharBounds();
    const float max = characters->getMaxCharBounds();

    // The stroll runs against the facing and is 200 to 250 long. With bounds of 0 and 1000 the
    // length is 250: facing right at 900 gives -250, and at 300 the margin shortens it to -100. At
    // 210 only -10 is left, less than ShortestStroll, so the character turns instead.
    const float length = std::clamp(0.75f * std::trunc(max - min), 200.f, 250.f);
    const float target = getX() + (isFacingRight() ? -length : length);
    if (target > max - WanderMargin)
        return max - WanderMargin - getX();
    return std::max(target, min + WanderMargin) - getX();
}

} // namespace aror
