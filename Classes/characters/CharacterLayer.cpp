/*
 * Places characters on the two lanes and starts them off. Each way in sets a grid position first
 * and then goes through addToLane, which adds the view, anchors it at its feet and switches its
 * lane. Street arrivals walk off at once, while the visitor's two entrances hand over to the
 * view's own sequence.
 */
#include "characters/CharacterLayer.h"

#include "characters/CharacterController.h"
#include "characters/WorkerView.h"
#include "core/Configuration.h"

namespace aror {
namespace {

constexpr int DefaultSpawnColumn = 10;
constexpr int RoadsideColumn = 4;

} // namespace

float CharacterLayer::laneY(int lane)
{
    // With cells of 32 points the front lane lies at 32 and the back lane at 64.
    return Configuration::sharedConfig().getCellSize() * static_cast<float>(lane + 1);
}

void CharacterLayer::addSubview(const Ref<GameObjectView>& view)
{
    if (const auto character = as<CharacterView>(view))
        addwalker(character, randomBelow(2));
}

void CharacterLayer::removeSubview(const Ref<GameObjectView>& view)
{
    view->removeFromParent(Cleanup::No);
}

void CharacterLayer::addwalker(const Ref<CharacterView>& view, int lane)
{
    // The view must already have its controller, which supplies both the entry column and the
    // limit for the random walking target.
    const CharacterController& characters = *view->getCharacterController();
    const int column = characters.getSpawnPointForView(*view);
    view->setGridPosition(GridPointMake(column == -1 ? DefaultSpawnColumn : column, lane + 1));
    view->getAnimNode()->playAnimation("breathing");
    addToLane(view, lane);
    view->moveTo({randomBelow(clampToInt(characters.getMaxCharBounds())), view->getY()});
}

void CharacterLayer::addwalker(const Ref<CharacterView>& view, Point point, int lane, FaceDirection facing)
{
    facing == FaceDirection::Right ? view->faceRight() : view->faceLeft();
    view->setGridPosition(convertPointToGridLocation(point));
    addToLane(view, lane);
}

void CharacterLayer::addToLane(const Ref<CharacterView>& view, int lane)
{
    add(view);
    view->setAnchor(Anchor::Bottom);
    view->switchLane(lane);
}

void CharacterLayer::switchLane(CharacterView& view, int lane)
{
    // The front lane gets 2 and the back lane 0.
    view.setZOrder(2 - 2 * lane);
}

void CharacterLayer::addPendingWorker(const Ref<WorkerView>& view)
{
    view->setGridPosition(GridPointMake(RoadsideColumn, BackLane + 1));
    addToLane(view, BackLane);
    view->introduceToWorld();
}

void CharacterLayer::dropNewWorker(const Ref<WorkerView>& view)
{
    view->setGridPosition(convertPointToGridLocation({view->getX() - view->width() / 2, laneY(BackLane)}));
    addToLane(view, BackLane);
    view->stepInsideTargetBuilding();
}

} // namespace aror
