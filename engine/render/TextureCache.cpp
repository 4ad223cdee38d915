/*
 * Loads pictures by file name and shares one texture between those who ask for the same file. A
 * direct load measures a PNG from its first bytes and decodes other files at once. A load in the
 * background decodes on its own thread, then hands the result to the game thread, where the map of
 * textures is changed. Both ways end in adopt(), which stores the texture or reports the failure.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Files.h"
#include "engine/runtime/Assets.h"
#include "engine/runtime/Scheduler.h"

#include <fmt/format.h>

#include <fstream>

namespace engine {
namespace {

std::optional<Image> decodeFile(const std::optional<std::filesystem::path>& path)
{
    const auto bytes = path ? readFile(*path) : std::nullopt;
    return bytes ? Image::decode(*bytes) : std::nullopt;
}

// The size of a PNG file's picture, without its pixels. Nothing for any other file.
std::optional<Image> measurePng(const std::filesystem::path& path)
{
    // The length is given because the text holds zero bytes, at which it would otherwise end.
    constexpr std::string_view Opening("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    constexpr std::uint32_t LargestSide = 16384;
    std::string head(Opening.size() + 8, '\0');
    std::ifstream(path, std::ios::binary).read(head.data(), std::ssize(head));
    const auto side = [&](std::size_t offset) {
        std::uint32_t number = 0;
        // The highest byte comes first: 0, 0, 2, 0 gives 512. A side beyond the limit counts as 0,
        // which sends the file to the full decoder, and so does a file too short to fill `head`.
        for (const char byte : head.substr(Opening.size() + offset, 4))
            number = number << 8 | static_cast<unsigned char>(byte);
        return number <= LargestSide ? static_cast<int>(number) : 0;
    };
    return head.starts_with(Opening) && side(0) > 0 && side(4) > 0 ? std::optional(Image{side(0), side(4), {}})
                                                                   : std::nullopt;
}

} // namespace

Ref<Texture> TextureCache::load(std::string_view file)
{
    if (textures.contains(file))
        return textures.get(file);
    // Its size is enough until it is drawn, so a sheet that stays unseen costs neither time nor memory.
    const auto path = assets().find(file);
    const auto measured = path ? measurePng(*path) : std::nullopt;
    return adopt(file, measured ? measured : decodeFile(path));
}

void TextureCache::loadAsync(std::string file, Callback done)
{
    // Loads that have finished are dropped here, without waiting, so that the list doesn't grow
    // with each call.
    std::erase_if(loads,
                  [](const auto& load) { return load.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (!done)
        done = [] {};
    if (textures.contains(file))
        return runOnGameThread(std::move(done));
    // The path is looked up on the calling thread, before the new one starts.
    loads.push_back(std::async(std::launch::async, [this, file, done, path = assets().find(file)] {
        // Held by pointer, so that copies of the callback share the decoded pixels.
        runOnGameThread([this, file, done, image = std::make_shared<std::optional<Image>>(decodeFile(path))] {
            // The file may have been loaded by another call in the meantime. That texture stays,
            // since others may hold it already.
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
        // A failure stores nothing, so a later load tries the file again.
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
