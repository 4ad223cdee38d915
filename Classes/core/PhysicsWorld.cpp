/*
 * Keeps a Box2D world in step with the nodes on the map. Each body carries its node's address as
 * user data, and every step first advances the simulation and then copies positions across. Static
 * bodies take their place from building and character nodes, while dynamic bodies move their
 * nodes. Box2D works in metres and nodes in points, so positions and sizes are converted on the
 * way.
 */
#include "core/PhysicsWorld.h"

#include "buildings/BuildingView.h"
#include "characters/CharacterView.h"
#include "core/ContactListener.h"

#include <box2d/box2d.h>

namespace aror {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 1;
// Categories are single bits in Box2D's filter. Building bodies set none and keep the library's
// default, 1.
constexpr uint16 GroundCategory = 2;
constexpr uint16 CharacterCategory = 4;
// The members of a negative group never collide with each other.
constexpr int16 CharacterGroup = -1;

b2Vec2 inMetres(Point points)
{
    // At 32 points to the metre, 64 points become 2 metres.
    return {points.x / PhysicsWorld::PointsPerMetre, points.y / PhysicsWorld::PointsPerMetre};
}

void addEdge(b2Body& body, Point from, Point to)
{
    b2EdgeShape edge;
    edge.SetTwoSided(inMetres(from), inMetres(to));
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.filter.categoryBits = GroundCategory;
    body.CreateFixture(&fixture);
}

void addBox(b2Body& body, Size size, b2FixtureDef fixture)
{
    // SetAsBox wants half the width and height, and puts the box around the body's origin. That is
    // why bodies are placed at a node's centre and not at its anchor.
    const b2Vec2 half = inMetres(size.centre());
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    fixture.shape = &box;
    body.CreateFixture(&fixture);
}

Point anchorToCentre(const Node& node)
{
    // For a node of 100 by 60 anchored at the middle of its bottom edge, the offset is (0, 30).
    return node.getContentSize().at(Anchor::Centre - node.getAnchor());
}

void moveBodyTo(b2Body& body, Point centre)
{
    // Most stand still, and a move makes the library sort the body in again.
    if (const b2Vec2 position = inMetres(centre); position != body.GetPosition())
        body.SetTransform(position, body.GetAngle());
}

void followNode(b2Body& body, const Node& node)
{
    // The ground's node is neither of the two kinds, so its body stays where it was made.
    if (dynamic_cast<const BuildingView*>(&node))
        moveBodyTo(body, Point{node.getX(), node.getWorldPosition().y} + anchorToCentre(node));
    else if (dynamic_cast<const CharacterView*>(&node))
        moveBodyTo(body, node.getPosition() + anchorToCentre(node));
}

void followBody(Node& node, const b2Body& body)
{
    const Point centre = Point{body.GetPosition().x, body.GetPosition().y} * PhysicsWorld::PointsPerMetre;
    node.setPosition({centre.x, centre.y - anchorToCentre(node).y});
    // Box2D's angles are in radians and turn the other way: a quarter turn, about 1.57, becomes
    // -90 degrees.
    node.setRotation(-body.GetAngle() / radians(1));
}

} // namespace

PhysicsWorld::PhysicsWorld(Node& ground)
    : contactListener(std::make_unique<ContactListener>()), world(std::make_unique<b2World>(b2Vec2(0, -10)))
{
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(true);
    b2Body* body = createStaticBody(ground);
    addEdge(*body, {0, 0}, {1000 * screenWidth(), 0});
    addEdge(*body, {0, screenHeight()}, {screenWidth(), screenHeight()});
    // The world keeps only a plain pointer. The listener is declared before the world in the
    // class, so it is destroyed after it.
    world->SetContactListener(contactListener.get());
}

// Defined here because the header only declares the two types, and unique_ptr needs them complete
// to delete them.
PhysicsWorld::~PhysicsWorld() = default;

b2Body* PhysicsWorld::createStaticBody(Node& node)
{
    // A fresh b2BodyDef describes a static body, so no type has to be set.
    b2BodyDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&node);
    return world->CreateBody(&definition);
}

b2Body* PhysicsWorld::createBuildingBody(Node& view)
{
    b2FixtureDef fixture;
    // A sensor reports overlaps but pushes nothing away.
    fixture.isSensor = true;
    b2Body* body = createStaticBody(view);
    addBox(*body, view.getContentSize(), fixture);
    return body;
}

b2Body* PhysicsWorld::createCharacterBody(Node& view)
{
    b2FixtureDef fixture;
    fixture.filter.categoryBits = CharacterCategory;
    fixture.filter.groupIndex = CharacterGroup;
    b2Body* body = createStaticBody(view);
    addBox(*body, view.getContentSize(), fixture);
    return body;
}

void PhysicsWorld::destroyBody(b2Body* body)
{
    world->DestroyBody(body);
}

Node* PhysicsWorld::nodeOf(b2Body& body)
{
    return reinterpret_cast<Node*>(body.GetUserData().pointer);
}

void PhysicsWorld::step(float dt)
{
    // The nodes are read after the simulation has advanced, so a node moved now affects contacts
    // from the next step on.
    world->Step(dt, VelocityIterations, PositionIterations);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        Node* node = nodeOf(*body);
        if (node && body->GetType() == b2_staticBody)
            followNode(*body, *node);
        else if (node && body->GetType() == b2_dynamicBody)
            followBody(*node, *body);
    }
}

} // namespace aror
