#pragma once

#include "Prelude.h"

namespace aror {

// The game's front to the sound engine, for the regions' music and some effects. This platform has no pitch, pan or
// gain for an effect, and plays no environment track.
class CDXAudioManager {
public:
    static CDXAudioManager& sharedManager();

    void playBackgroundMusic(std::string_view file);
    // Answers the effect's id.
    int playEffect(std::string_view file, bool loop = false);
    void playEnvironmentTrack(std::string_view /*file*/) {}
    void stopEnvironmentTrack() {}
};

} // namespace aror
