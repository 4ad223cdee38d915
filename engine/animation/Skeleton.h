#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Bones, slots, skins and animations as read from a skeleton's files, shared by every figure built from them.
struct SkeletonData;

// Reads a skeleton (".json") and its pictures (".atlas") with every length multiplied by `scale`. Nothing, and a
// report, when they can't be read.
Ref<const SkeletonData> readSkeletonData(std::string_view skeletonFile, std::string_view atlasFile, float scale);

// A figure of pictures on bones, with one track of animation that advances every frame. Its origin is the root bone's.
// Without data it is an empty node.
class Skeleton : public Node {
public:
    static Ref<Skeleton> create(Ref<const SkeletonData> data);
    static Ref<Skeleton> create(std::string_view skeletonFile, std::string_view atlasFile, float scale);

    // An unknown skin or animation is reported as a missing asset, and changes nothing.
    void setSkin(std::string_view name);
    bool hasSkin(std::string_view name) const;
    bool hasAnimation(std::string_view name) const;
    // Puts the bones, and the slots' attachments, back as they were drawn.
    void setToSetupPose();
    // An unknown attachment empties the slot; an unknown slot is ignored.
    void setAttachment(std::string_view slot, std::string_view attachment);
    // Empty for an empty or unknown slot.
    std::string getAttachment(std::string_view slot) const;
    // In the node's own coordinates, as posed now; the origin for an unknown bone.
    Point getBonePosition(std::string_view bone) const;

    // How long one animation fades into another. Ignored when either is absent.
    void setMix(std::string_view from, std::string_view to, float seconds);
    // Plays it now, and drops what was queued.
    void setAnimation(std::string_view name, bool loop);
    // Plays it once the one before it has run for `delay` seconds or, with no delay, when that one ends.
    void addAnimation(std::string_view name, bool loop, float delay = 0);
    void clearAnimation();
    void setTimeScale(float scale);

    // The animation on the track; empty when there is none.
    const std::string& getAnimationName() const;
    float getAnimationDuration() const;
    // Keeps growing past the duration, for a looping animation too.
    float getAnimationTime() const;
    void setAnimationTime(float seconds);

    void update(float dt) override;
};

} // namespace engine
