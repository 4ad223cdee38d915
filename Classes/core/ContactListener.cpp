/*
 * Sorts Box2D contacts by the nodes behind the two bodies and passes on those that involve a
 * character. A building is reported as the touch begins, the ground after a solver step and as the
 * touch ends, so one landing may report it many times.
 */
#include "core/ContactListener.h"

#include "buildings/BuildingView.h"
#include "characters/CharacterView.h"
#include "core/PhysicsWorld.h"
#include "core/WorldLayer.h"

#include <box2d/box2d.h>

namespace aror {
namespace {

// Whichever side of the contact is a T.
template <class T>
T* sideOf(b2Contact& contact)
{
    // Either fixture may be the wanted one, so both are tried. A null node fails the cast and is
    // passed over.
    for (b2Fixture* fixture : {contact.GetFixtureA(), contact.GetFixtureB()})
        if (auto* side = dynamic_cast<T*>(PhysicsWorld::nodeOf(*fixture->GetBody())))
            return side;
    return nullptr;
}

void reportGroundContact(b2Contact& contact)
{
    if (auto* character = sideOf<CharacterView>(contact); character && sideOf<WorldLayer>(contact))
        character->collidedWithGround();
}

} // namespace

void ContactListener::BeginContact(b2Contact* contact)
{
    auto* character = sideOf<CharacterView>(*contact);
    auto* building = sideOf<BuildingView>(*contact);
    if (character && building)
        character->collidedWithObject(refTo(building));
}

void ContactListener::EndContact(b2Contact* contact)
{
    reportGroundContact(*contact);
}

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* /*impulse*/)
{
    reportGroundContact(*contact);
}

} // namespace aror
