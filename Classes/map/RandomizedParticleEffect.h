#pragma once

#include "Prelude.h"

namespace aror {

// A particle system whose particles each show one of several pictures.
class RandomizedParticleEffect : public ParticleSystem {
public:
    // The names have no ".png". Fails when the file can't be read.
    bool init(std::string_view file, std::vector<std::string> names);

    bool addParticle() override;

private:
    std::vector<std::string> frameNames;
};

} // namespace aror
