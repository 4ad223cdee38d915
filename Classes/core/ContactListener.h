#pragma once

#include <box2d/b2_world_callbacks.h>

namespace aror {

// Tells a character when it touches a building or the ground.
class ContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
};

} // namespace aror
