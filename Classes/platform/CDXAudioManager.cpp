/*
 * Passes music and effect requests straight on to the engine that audio() returns, and keeps no
 * state of its own.
 */
#include "platform/CDXAudioManager.h"

namespace aror {

CDXAudioManager& CDXAudioManager::sharedManager()
{
    return singleton<CDXAudioManager>();
}

void CDXAudioManager::playBackgroundMusic(std::string_view file)
{
    logDebug("cdx_playBGMusic = {}", file);
    audio().playMusic(file);
}

int CDXAudioManager::playEffect(std::string_view file, bool loop)
{
    return audio().playEffect(file, loop);
}

} // namespace aror
