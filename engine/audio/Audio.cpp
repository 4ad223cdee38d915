/*
 * Plays effects and one music track through SDL_mixer, with the loaded chunks and music owned by a
 * Device that exists from a successful open() until close(). While the device is null, names are
 * still looked up, ids handed out, and volumes, pause state and music name remembered, since those
 * live in Audio itself. An effect goes from name to .ogg path to cached chunk to channel, and
 * effectIds ties the channel back to the id that stopEffect() looks for.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/runtime/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int Channels = 24;

std::optional<std::filesystem::path> findSound(std::string_view name)
{
    auto path = assets().find(std::filesystem::path(name).replace_extension(".ogg").string());
    if (!path)
        assets().reportMissing(name);
    return path;
}

// The mixer does not always close a file that it gives up on, so that is done here.
Ref<Mix_Chunk> loadChunk(const std::filesystem::path& path)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    return {file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr, Mix_FreeChunk};
}

int mixerVolume(float volume)
{
    // The fraction is cut off: 0.5 gives 64 of the mixer's 128.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

} // namespace

struct Audio::Device {
    // A failed load is stored as a null chunk, so the file is not tried again until the name is
    // unloaded, though each request reports it. The raw pointer stays valid because the dictionary
    // keeps a reference.
    Mix_Chunk* chunkFor(std::string_view name, const std::filesystem::path& path)
    {
        if (!chunks.contains(name))
            chunks.set(std::string(name), loadChunk(path));
        Mix_Chunk* chunk = chunks.get(name).get();
        if (!chunk)
            assets().reportMissing(name, "is not a sound");
        return chunk;
    }

    Dictionary<Ref<Mix_Chunk>> chunks;
    Ref<Mix_Music> music;
    // The id of the effect last started on each channel.
    std::array<int, Channels> effectIds{};
};

void Audio::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo("no sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(Channels);
    device = std::make_shared<Device>();
    // Volumes set before there was a device reach the mixer here.
    setMusicVolume(musicVolume);
    setEffectsVolume(effectsVolume);
}

void Audio::close()
{
    if (!device)
        return;
    // Chunks and music must be freed while the mixer is still open.
    device.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

int Audio::playEffect(std::string_view name, bool loop)
{
    const auto path = findSound(name);
    if (!path)
        return NoEffect;
    if (onEffectPlayed)
        onEffectPlayed(name);
    // Ids start at 1, which leaves 0 in effectIds for channels that have played nothing;
    // stopEffect() therefore ignores ids below 1.
    ++lastEffectId;
    if (Mix_Chunk* chunk = device ? device->chunkFor(name, *path) : nullptr)
        if (const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0); channel >= 0)
            device->effectIds[channel] = lastEffectId;
    return lastEffectId;
}

void Audio::stopEffect(int id)
{
    for (int channel = 0; device && id > 0 && channel < Channels; ++channel)
        if (device->effectIds[channel] == id)
            Mix_HaltChannel(channel);
}

void Audio::stopAllEffects()
{
    if (device)
        Mix_HaltChannel(-1);
}

void Audio::preloadEffect(std::string_view name)
{
    if (const auto path = findSound(name); path && device)
        device->chunkFor(name, *path);
}

void Audio::unloadEffect(std::string_view name)
{
    // Freeing a chunk halts the channels playing it. The key is the name as given, so "Coin.ogg"
    // does not unload what was loaded as "Coin.caf".
    if (device)
        device->chunks.erase(name);
}

void Audio::setEffectsPaused(bool paused)
{
    if (device)
        (paused ? Mix_Pause : Mix_Resume)(-1);
}

void Audio::preloadMusic(std::string_view name)
{
    // Music is streamed, so there is nothing to do but to see that it is there.
    findSound(name);
}

void Audio::playMusic(std::string_view name, bool loop)
{
    // Copied first, because the name may be a view of musicName, which stopMusic() clears.
    std::string wanted(name);
    stopMusic();
    const auto path = findSound(wanted);
    if (!path)
        return;
    musicName = std::move(wanted);
    if (!device)
        return;
    if (Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFile(path->c_str(), "rb"), SDL_TRUE)) {
        device->music.reset(music, Mix_FreeMusic);
        // Music counts plays, so 1 is once; Mix_PlayChannel counts repeats, so there 0 is once.
        Mix_PlayMusic(music, loop ? -1 : 1);
    } else {
        assets().reportMissing(musicName, "is not a sound");
        musicName.clear();
    }
}

void Audio::stopMusic()
{
    musicName.clear();
    musicPaused = false;
    if (device)
        device->music.reset();
}

void Audio::pauseMusic()
{
    musicPaused = true;
    if (device)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    musicPaused = false;
    if (device)
        Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume)
{
    musicVolume = std::clamp(volume, 0.f, 1.f);
    if (device)
        Mix_VolumeMusic(mixerVolume(musicVolume));
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (device)
        Mix_Volume(-1, mixerVolume(effectsVolume));
}

Audio& audio()
{
    return singleton<Audio>();
}

} // namespace engine
