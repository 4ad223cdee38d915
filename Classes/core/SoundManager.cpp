/*
 * Hands file names to the audio engine and keeps two memories: the music started last, and the
 * newest effect id for each file.
 */
#include "core/SoundManager.h"

namespace aror {

SoundManager& SoundManager::sharedManager()
{
    return singleton<SoundManager>();
}

void SoundManager::preloadBackgroundMusic(std::string_view file)
{
    logDebug("-------- preloadBackgroundMusic {}", file);
    audio().preloadMusic(file);
}

void SoundManager::playBackgroundMusic(std::string_view file)
{
    if (file == currentMusic)
        return;
    logDebug("-------- playBackgroundMusic {}", file);
    audio().playMusic(file);
    audio().setMusicVolume(0.7f);
    currentMusic = file;
}

int SoundManager::playSound(const std::string& file, bool loop)
{
    const int id = audio().playEffect(file, loop);
    // Playing a file again overwrites its id, so an earlier loop of it can no longer be stopped by
    // name.
    effectIds.set(file, id);
    return id;
}

void SoundManager::stopSoundEffect(const std::string& file)
{
    if (const int* id = effectIds.find(file)) {
        audio().stopEffect(*id);
        effectIds.erase(file);
    }
}

} // namespace aror
