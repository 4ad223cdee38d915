#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

namespace engine {

// Sound effects and one looping music track. A name's ending is ignored: "Coin.caf" plays the asset "Coin.ogg".
// Until open() has found a device everything works as usual, but in silence.
class Audio {
public:
    static constexpr int NoEffect = -1;

    void open();
    void close();

    // Answers an id for stopEffect(); NoEffect when the sound is missing.
    int playEffect(std::string_view name, bool loop = false);
    // An id that is unknown or has ended is harmless.
    void stopEffect(int id);
    void stopAllEffects();
    void preloadEffect(std::string_view name);
    void unloadEffect(std::string_view name);
    // Holds the effects that are playing, for a trip to the background.
    void setEffectsPaused(bool paused);

    void preloadMusic(std::string_view name);
    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // The name that is playing or paused; empty after a stop.
    const std::string& getMusic() const { return musicName; }
    bool isMusicPlaying() const { return !musicName.empty() && !musicPaused; }

    // From 0 to 1.
    float getMusicVolume() const { return musicVolume; }
    void setMusicVolume(float volume);
    float getEffectsVolume() const { return effectsVolume; }
    void setEffectsVolume(float volume);

    // Hears the name of every effect that starts.
    std::function<void(std::string_view)> onEffectPlayed;

private:
    struct Device;

    Ref<Device> device;
    std::string musicName;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    int lastEffectId = 0;
};

Audio& audio();

} // namespace engine
