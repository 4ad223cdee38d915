#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// Emits small pictures that fly, turn, change size and colour, and die. They move with the node.
class ParticleSystem : public Node {
public:
    // A value, and how far either way a particle may differ from it.
    struct Spread {
        float value = 0;
        float variance = 0;
    };

    // Red, green, blue and alpha, from 0 to 1.
    using Shade = std::array<float, 4>;

    struct Emitter {
        int maxParticles = 0;
        // Seconds of emission; below 0 for ever.
        float duration = -1;
        // Particles a second.
        float emissionRate = 0;
        Spread life;
        // Degrees, anticlockwise from the right.
        Spread angle;
        Spread speed;
        Spread spin;
        Spread startSize;
        // Below 0 for no change.
        float endSize = -1;
        Point gravity;
        Point positionVariance;
        Shade startColor{1, 1, 1, 1};
        Shade startColorVariance{};
        Shade endColor{1, 1, 1, 0};
        bool additive = false;
    };

    // From a property list; see docs/assets.md.
    static Ref<ParticleSystem> create(std::string_view file);
    // Snow that falls from along the top of the window. It needs a picture.
    static Ref<ParticleSystem> snow(int maxParticles);
    ParticleSystem() { scheduleUpdate(); }

    // Answers whether the file could be read.
    bool load(std::string_view file);
    void setPicture(std::string_view name) { picture = frameCache().get(name); }
    // Drops every particle and emits from the start.
    void restart();
    void stop() { emitting = false; }

    int getParticleCount() const { return static_cast<int>(particles.size()); }
    bool isFull() const { return getParticleCount() >= emitter.maxParticles; }
    // Adds one particle, with a picture of its own if one is given. False when the system is full.
    bool emit(SpriteFrame ownPicture = {});

    void update(float dt) override;

    Emitter emitter;

protected:
    // The step that update() emits with.
    virtual bool addParticle() { return emit(); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Particle {
        Point position;
        Point velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float spin = 0;
        Shade startColor{};
        SpriteFrame ownPicture;
    };

    SpriteFrame picture;
    std::vector<Particle> particles;
    float elapsed = 0;
    float owed = 0;
    bool emitting = true;
};

} // namespace engine
