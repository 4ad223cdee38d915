#include "engine/render/TextureCache.h"

#include "engine/base/Files.h"
#include "engine/runtime/Assets.h"
#include "engine/runtime/Scheduler.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::optional<Image> decodeFile(const std::optional<std::filesystem::path>& path)
{
    const auto bytes = path ? readFile(*path) : std::nullopt;
    return bytes ? Image::decode(*bytes) : std::nullopt;
}

} // namespace

Ref<Texture> TextureCache::load(std::string_view file)
{
    return textures.contains(file) ? textures.get(file) : adopt(file, decodeFile(assets().find(file)));
}

void TextureCache::loadAsync(std::string file, Callback done)
{
    std::erase_if(loads,
                  [](const auto& load) { return load.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (!done)
        done = [] {};
    if (textures.contains(file))
        return runOnGameThread(std::move(done));
    loads.push_back(std::async(std::launch::async, [this, file, done, path = assets().find(file)] {
        runOnGameThread([this, file, done, image = std::make_shared<std::optional<Image>>(decodeFile(path))] {
            if (!textures.contains(file))
                adopt(file, std::move(*image));
            done();
        });
    }));
}

void TextureCache::waitForLoads()
{
    // These futures wait for their thread as they go.
    loads.clear();
}

std::string TextureCache::describe() const
{
    std::string lines;
    for (const auto& [file, texture] : textures)
        lines += fmt::format("{} {} x {}\n", file, texture->getWidth(), texture->getHeight());
    return lines;
}

Ref<Texture> TextureCache::adopt(std::string_view file, std::optional<Image> image)
{
    const auto path = assets().find(file);
    if (!path || !image) {
        assets().reportMissing(file, path ? "is not a picture" : "is missing");
        return nullptr;
    }
    auto texture = Texture::fromFile(*path, std::move(*image));
    textures.set(std::string(file), texture);
    return texture;
}

TextureCache& textureCache()
{
    return singleton<TextureCache>();
}

} // namespace engine
