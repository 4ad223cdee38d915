/*
 * Gives new particles a picture picked at random from the names passed to init().
 */
#include "map/RandomizedParticleEffect.h"

namespace aror {

bool RandomizedParticleEffect::init(std::string_view file, std::vector<std::string> names)
{
    frameNames = std::move(names);
    return load(file);
}

bool RandomizedParticleEffect::addParticle()
{
    // No picture is looked up for a full system.
    if (frameNames.empty() || isFull())
        return emit();
    return emit(frameCache().get(randomOf(frameNames) + ".png"));
}

} // namespace aror
