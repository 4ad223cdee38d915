#pragma once

#include "Prelude.h"

class b2Body;
class b2World;

namespace aror {

class ContactListener;

// The physics world under the map: the ground, and a body that follows each building and character.
class PhysicsWorld {
public:
    static constexpr float PointsPerMetre = 32;

    // `ground` is the node that stands for the ground in contacts.
    explicit PhysicsWorld(Node& ground);
    ~PhysicsWorld();

    // Each is as large as the view is now. The view destroys its body before it goes.
    b2Body* createBuildingBody(Node& view);
    b2Body* createCharacterBody(Node& view);
    void destroyBody(b2Body* body);

    void step(float dt);

    b2World& getWorld() { return *world; }
    static Node* nodeOf(b2Body& body);

private:
    b2Body* createStaticBody(Node& node);

    std::unique_ptr<ContactListener> contactListener;
    std::unique_ptr<b2World> world;
};

} // namespace aror
