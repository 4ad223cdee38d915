#pragma once

#include "engine/base/Dictionary.h"
#include "engine/render/Texture.h"

#include <future>

namespace engine {

enum class PixelFormat { RGBA8888, RGBA4444 };

// The textures read from asset files, by file name.
class TextureCache {
public:
    // Nothing, and a report, when the file is absent or no picture.
    Ref<Texture> load(std::string_view file);
    // Decodes on another thread. `done` runs on the game thread in a later frame, also when the load failed.
    void loadAsync(std::string file, Callback done);
    // Blocks until the loads under way only wait for their frame.
    void waitForLoads();

    void remove(std::string_view file) { textures.erase(file); }
    // A line for each texture, with its size.
    std::string describe() const;

    // Only recorded: textures keep 8 bits a channel.
    PixelFormat getDefaultPixelFormat() const { return defaultPixelFormat; }
    void setDefaultPixelFormat(PixelFormat format) { defaultPixelFormat = format; }

private:
    Ref<Texture> adopt(std::string_view file, std::optional<Image> image);

    Dictionary<Ref<Texture>> textures;
    std::vector<std::future<void>> loads;
    PixelFormat defaultPixelFormat = PixelFormat::RGBA8888;
};

TextureCache& textureCache();

} // namespace engine
