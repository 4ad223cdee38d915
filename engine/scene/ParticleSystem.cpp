/*
 * Simulates particles in the node's own coordinates and draws them as scaled, turned and tinted
 * pictures. The emitter settings come from a property list, from the snow preset or straight from
 * the caller. In each update the living particles move and the expired ones go, before new ones
 * are emitted at the set rate through addParticle(). A particle's start values are drawn at random
 * on emission and kept, whereas gravity, end size and end colour are read from the emitter as they
 * are needed, so changing those affects particles already in flight.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/runtime/Assets.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Random.h"

namespace engine {
namespace {

float sample(ParticleSystem::Spread spread)
{
    // A value of 10 with a variance of 2 gives something from 8 to 12.
    return spread.value + spread.variance * randomBetween(-1, 1);
}

ParticleSystem::Shade readShade(const Value& text, ParticleSystem::Shade shade)
{
    const auto channels = split(text.text(), ' ');
    // Text without exactly four channels leaves the fallback shade as it was passed in.
    if (channels.size() == shade.size())
        std::ranges::transform(channels, shade.begin(), toFloat);
    return shade;
}

Color colorBetween(const ParticleSystem::Shade& from, const ParticleSystem::Shade& to, float fraction)
{
    const auto channel = [&](int i) {
        // Random variance can push a channel outside 0 to 1, so it is clamped before it becomes a
        // byte; 0.5 gives 127.
        return static_cast<std::uint8_t>(std::clamp(std::lerp(from[i], to[i], fraction), 0.f, 1.f) * 255);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace

Ref<ParticleSystem> ParticleSystem::create(std::string_view file)
{
    auto system = std::make_shared<ParticleSystem>();
    system->load(file);
    return system;
}

Ref<ParticleSystem> ParticleSystem::snow(int maxParticles)
{
    auto system = std::make_shared<ParticleSystem>();
    system->setPosition({screenWidth() / 2, screenHeight() + 10});
    // Flakes start 10 above the top edge, spread by half the width either way from the middle. At
    // 10 a second and about 45 seconds of life some 450 would be in the air, so a smaller
    // maxParticles becomes the limit.
    system->emitter = {.maxParticles = maxParticles,
                       .emissionRate = 10,
                       .life = {45, 15},
                       .angle = {-90, 5},
                       .speed = {5, 1},
                       .startSize = {7, 4},
                       .gravity = {0, -1},
                       .positionVariance = {screenWidth() / 2, 0}};
    return system;
}

bool ParticleSystem::load(std::string_view file)
{
    constexpr int MostParticles = 10000;
    const Value list = assets().readPropertyList(file);
    if (!list.isDictionary()) {
        assets().reportMissing(file, "is not a particle effect");
        return false;
    }
    const auto spread = [&](const std::string& key) {
        return Spread{list[key].toFloat(), list[key + "Variance"].toFloat()};
    };
    // The whole emitter is replaced, so a startColorVariance set earlier returns to 0. Living
    // particles and the emission clock carry on; restart() is what resets them.
    emitter = {.maxParticles = std::clamp(list["maxParticles"].toInt(), 0, MostParticles),
               .duration = list.has("duration") ? list["duration"].toFloat() : -1,
               .life = spread("life"),
               .angle = spread("angle"),
               .speed = spread("speed"),
               .spin = spread("spin"),
               .startSize = spread("startSize"),
               .endSize = list.has("endSize") ? list["endSize"].toFloat() : -1,
               .gravity = {list["gravityX"].toFloat(), list["gravityY"].toFloat()},
               .positionVariance = {list["positionVarianceX"].toFloat(), list["positionVarianceY"].toFloat()},
               .startColor = readShade(list["startColor"], {1, 1, 1, 1}),
               .endColor = readShade(list["endColor"], {1, 1, 1, 0}),
               .additive = list["additive"].toBool()};
    // The rate fills the system within one lifetime, or within the emission time if that is
    // shorter: 100 particles living 2 seconds need 50 a second, but 200 a second when emission
    // lasts 0.5. The floor of 0.01 avoids dividing by 0.
    const float fillTime = emitter.duration > 0 ? std::min(emitter.duration, emitter.life.value) : emitter.life.value;
    emitter.emissionRate = static_cast<float>(emitter.maxParticles) / std::max(fillTime, 0.01f);
    setPicture(list["texture"].text());
    return true;
}

void ParticleSystem::restart()
{
    particles.clear();
    elapsed = 0;
    owed = 0;
    emitting = true;
    // Removal with clean-up stops the node's timers, so a system that is used again needs its
    // update scheduled anew.
    scheduleUpdate();
}

bool ParticleSystem::emit(SpriteFrame ownPicture)
{
    if (isFull())
        return false;
    const float angle = radians(sample(emitter.angle));
    Particle particle{.position = {sample({0, emitter.positionVariance.x}), sample({0, emitter.positionVariance.y})},
                      .velocity = Point{std::cos(angle), std::sin(angle)} * sample(emitter.speed),
                      .life = std::max(sample(emitter.life), 0.01f),
                      .startSize = std::max(sample(emitter.startSize), 0.f),
                      .spin = sample(emitter.spin),
                      .ownPicture = std::move(ownPicture)};
    for (std::size_t i = 0; i < particle.startColor.size(); ++i)
        particle.startColor[i] = sample({emitter.startColor[i], emitter.startColorVariance[i]});
    particles.push_back(std::move(particle));
    return true;
}

void ParticleSystem::update(float dt)
{
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity += emitter.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Expired particles go before emission, so that their places can be filled in this same
    // update. This also runs after stop(), letting the remaining ones live out their time.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting)
        return;

    owed += emitter.emissionRate * dt;
    // Fractions carry over: 50 a second over 0.05 seconds owes 2.5, so two are emitted and 0.5
    // waits. A full system drops the debt, which ends the loop and prevents a burst once places
    // are free.
    while (owed >= 1)
        owed = addParticle() ? owed - 1 : 0;
    elapsed += dt;
    // Tested after emitting, so a duration of 0 still emits during one update.
    emitting = emitter.duration < 0 || elapsed < emitter.duration;
}

void ParticleSystem::draw(DrawList& list, const DrawState& state)
{
    const Material material{emitter.additive ? AdditiveBlend : Blend{}};
    for (const Particle& particle : particles) {
        const SpriteFrame& frame = particle.ownPicture ? particle.ownPicture : picture;
        if (!frame)
            continue;
        const float fraction = particle.age / particle.life;
        const float size =
            emitter.endSize < 0 ? particle.startSize : std::lerp(particle.startSize, emitter.endSize, fraction);
        // The size is that of the picture's longer side: 64 by 32 at size 16 is scaled by 0.25 to
        // 16 by 8.
        const float scale = size / std::max(frame.size.width, frame.size.height);
        const Transform placed = Transform::place(particle.position, particle.spin * particle.age, scale, scale);
        // Transforms apply from the right: the picture's centre is moved to the origin first, so
        // that the particle turns about its middle.
        list.addFrame(frame, state.transform * placed * Transform::place(-frame.size.centre()),
                      state.tint * colorBetween(particle.startColor, emitter.endColor, fraction), material);
    }
}

} // namespace engine
