#pragma once

#include "Prelude.h"

namespace aror {

// Plays music and effects by file name, and remembers enough to stop an effect by its name.
class SoundManager {
public:
    static SoundManager& sharedManager();

    void preloadBackgroundMusic(std::string_view file);
    // Leaves the music alone when that file is already playing.
    void playBackgroundMusic(std::string_view file);

    int playSound(const std::string& file, bool loop);
    void playSoundEffect(const std::string& file) { playSound(file, false); }
    void loopSoundEffect(const std::string& file) { playSound(file, true); }
    // Stops the latest playing of the file.
    void stopSoundEffect(const std::string& file);

private:
    Dictionary<int> effectIds;
    std::string currentMusic = "None";
};

} // namespace aror
