#pragma once

#include "engine/animation/BonePose.h"
#include "engine/animation/Curve.h"
#include "engine/base/Color.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// Names are resolved while a skeleton is read: bones, slots and attachments refer to each other by number.
inline constexpr int NotFound = -1;

template <class T>
int indexOfName(const std::vector<T>& items, std::string_view name)
{
    const auto item = std::find_if(items.begin(), items.end(), [&](const T& each) { return each.name == name; });
    return item == items.end() ? NotFound : static_cast<int>(item - items.begin());
}

struct SkeletonSkin {
    struct Piece {
        SpriteFrame picture;
        Color tint;
    };
    using Attachment = std::vector<Piece>;

    std::string name;
    // By slot, then by the number of the attachment.
    std::vector<std::vector<Attachment>> slots;

    // Without pieces when the skin has no such attachment.
    const Attachment& get(int slot, int attachment) const;
};

struct SkeletonAnimation {
    struct BoneTrack {
        int bone;
        int channel;
        Curve curve;
    };

    struct SlotKey {
        float time;
        // None leaves the slot as it was set.
        std::optional<int> attachment;
    };

    std::string name;
    float duration = 0;
    // It stays on its end, even when it is asked to loop.
    bool once = false;
    std::vector<BoneTrack> boneTracks;
    // By slot.
    std::vector<std::vector<SlotKey>> slotKeys;

    std::optional<int> attachmentAt(int slot, float time) const;
};

struct SkeletonData {
    struct Bone {
        std::string name;
        // It comes earlier in the list.
        int parent = NotFound;
        BonePose rest;
    };

    struct Slot {
        struct Choice {
            std::string name;
        };

        std::string name;
        int bone = 0;
        // The slot that decides which attachment shows, and the one whose pictures it has. Mostly the slot itself.
        int chooser = 0;
        int source = 0;
        // The attachments that any skin has for it. The first is that of the setup pose, named like the slot.
        std::vector<Choice> attachments;
    };

    std::string file;
    // Points to a unit.
    float scale = 1;
    std::vector<Bone> bones;
    // Back to front.
    std::vector<Slot> slots;
    // The first is the default.
    std::vector<SkeletonSkin> skins;
    std::vector<SkeletonAnimation> animations;
};

} // namespace engine
