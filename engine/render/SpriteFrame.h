#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// One picture within a texture. Without a texture it is the empty picture, which draws nothing.
struct SpriteFrame {
    Ref<Texture> texture;
    // Where the picture lies in the texture, in fractions of it, counted from its top left.
    Rect region{{0, 0}, {1, 1}};
    // The whole picture, in points.
    Size size;
    // The part of it that the region fills; the rest was transparent and has been trimmed off.
    Rect filled;
    // The borders that keep their size when the picture is stretched, if it was drawn for that.
    std::optional<Insets> slice;

    static SpriteFrame whole(Ref<Texture> texture, float pixelsPerPoint);
    explicit operator bool() const { return texture != nullptr; }
};

// The frames of a sprite sheet's property list, or of a skeleton's atlas, by name. Empty when it can't be read.
Dictionary<SpriteFrame> readSpriteSheet(std::string_view file);

// The frames of the sheets that are loaded, by name.
class FrameCache {
public:
    // Adding a sheet that is loaded does nothing.
    void addSheet(std::string_view file);
    void removeSheet(std::string_view file);
    bool has(std::string_view name) const { return frames.contains(name); }

    // The loaded frame of that name or, failing that, the picture file. The empty picture, and a report, when there
    // is neither.
    SpriteFrame get(std::string_view name);

private:
    Dictionary<SpriteFrame> frames;
    Dictionary<std::vector<std::string>> sheets;
};

FrameCache& frameCache();

} // namespace engine
