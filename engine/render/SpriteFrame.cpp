/*
 * Turns a sheet's property list into frames and keeps those of the loaded sheets by name. Reading
 * goes from the list to its texture and then entry by entry, changing sheet pixels into fractions
 * for the region and into points for sizes. The cache remembers which names a sheet brought, so
 * that removal can take them out again; a name it lacks is looked for as a picture file.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"
#include "engine/runtime/Assets.h"
#include "engine/runtime/Director.h"

namespace engine {
namespace {

// Up to four numbers, apart by spaces.
std::array<float, 4> readNumbers(const Value& text)
{
    // Numbers that the text lacks stay 0.
    std::array<float, 4> numbers{};
    const auto words = split(text.text(), ' ');
    for (std::size_t i = 0; i < std::min(words.size(), numbers.size()); ++i)
        numbers[i] = toFloat(words[i]);
    return numbers;
}

SpriteFrame readFrame(const Value& entry, const Ref<Texture>& texture, float scale)
{
    const auto [x, y, width, height] = readNumbers(entry["rect"]);
    const auto offset = readNumbers(entry["offset"]);
    const auto whole = readNumbers(entry["size"]);
    const Size sheet{texture->getWidth(), texture->getHeight()};
    // Offsets count from the top but `filled` from the bottom: in a picture 80 pixels high, a part
    // 30 high and 10 down starts 80 - 10 - 30 = 40 pixels up, which is 20 points at scale 2.
    SpriteFrame frame{texture,
                      {{x / sheet.width, y / sheet.height}, {width / sheet.width, height / sheet.height}},
                      Size{whole[0], whole[1]} / scale,
                      {Point{offset[0], whole[1] - offset[1] - height} / scale, Size{width, height} / scale}};
    if (entry.has("slice")) {
        const auto [left, top, right, bottom] = readNumbers(entry["slice"]);
        frame.slice = Insets{left / scale, top / scale, right / scale, bottom / scale};
    }
    return frame;
}

} // namespace

SpriteFrame SpriteFrame::whole(Ref<Texture> texture, float pixelsPerPoint)
{
    if (!texture)
        return {};
    // Worked out before the texture is moved into the frame.
    const Size size = Size{texture->getWidth(), texture->getHeight()} / pixelsPerPoint;
    return {.texture = std::move(texture), .size = size, .filled = {{}, size}};
}

Dictionary<SpriteFrame> readSpriteSheet(std::string_view file)
{
    const Value sheet = assets().readPropertyList(file);
    if (!sheet.has("texture")) {
        assets().reportMissing(file, "is not a sprite sheet");
        return {};
    }
    const float scale = sheet["pixelsPerUnit"].toFloat();
    Dictionary<SpriteFrame> frames;
    if (const auto texture = textureCache().load(sheet["texture"].text()))
        for (const auto& [name, entry] : sheet["frames"].members())
            frames.set(name, readFrame(entry, texture, scale > 0 ? scale : director().getContentScale()));
    return frames;
}

void FrameCache::addSheet(std::string_view file)
{
    if (sheets.contains(file))
        return;
    const auto sheet = readSpriteSheet(file);
    for (const auto& [name, frame] : sheet)
        frames.set(name, frame);
    // A sheet that couldn't be read is recorded too, with no names, so it isn't read again until
    // it is removed.
    sheets.set(std::string(file), sheet.keys());
}

void FrameCache::removeSheet(std::string_view file)
{
    for (const std::string& name : sheets.get(file))
        frames.erase(name);
    sheets.erase(file);
}

SpriteFrame FrameCache::get(std::string_view name)
{
    if (const SpriteFrame* frame = frames.find(name))
        return *frame;
    return SpriteFrame::whole(textureCache().load(name), director().getContentScale());
}

FrameCache& frameCache()
{
    return singleton<FrameCache>();
}

} // namespace engine
