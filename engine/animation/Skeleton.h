#pragma once

#include "engine/animation/BonePose.h"
#include "engine/scene/Node.h"

namespace engine {

// Bones, slots, skins and animations as read from a skeleton's files, shared by every figure built from them.
struct SkeletonData;
struct SkeletonAnimation;
struct SkeletonSkin;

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
    // Puts the slots' attachments back as they were drawn. Bones rest whenever no animation moves them.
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

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Playback {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float time = 0;
        float delay = 0;

        float poseTime() const;
    };

    struct Mix {
        const SkeletonAnimation* from;
        const SkeletonAnimation* to;
        float seconds;
    };

    struct PosedBone {
        BonePose local;
        BonePose fadingOut;
        Transform transform;
        float opacity = 1;
    };

    const SkeletonAnimation* findOrReport(std::string_view animation) const;
    void start(Playback next);
    void poseBones() const;

    Ref<const SkeletonData> data;
    const SkeletonSkin* skin = nullptr;
    // For each slot, the number of its attachment.
    std::vector<int> attachments;
    std::vector<Mix> mixes;
    std::vector<Playback> queue;
    Playback current;
    Playback previous;
    float mixTime = 0;
    float mixDuration = 0;
    float timeScale = 1;
    // Worked out only when the figure is drawn or asked.
    mutable std::vector<PosedBone> bones;
};

} // namespace engine
