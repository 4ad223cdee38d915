#pragma once

#include "Prelude.h"

namespace aror {

enum class AnimType { Frame = 0, Skeleton = 1 };

class AnimationNodeDelegate {
public:
    // Heard at every end, of each loop too. A frame animation tells it twice: before and after the default restarts.
    virtual void animNodeFinishedAnimation(const std::string& name) = 0;

protected:
    ~AnimationNodeDelegate() = default;
};

// An animated figure, whether it is made of frames or of bones. When an animation ends it tells its delegate and goes
// back to its default animation.
class AnimationNode : public Node {
public:
    // Reads `name`.sam, or `name`.json with `sheet`.atlas. The last three are for skeletons only.
    static Ref<AnimationNode> createWithType(AnimType type, const std::string& name, const std::string& sheet,
                                             const std::string& skin = {}, float scale = 1, bool useCache = true);
    static Ref<AnimationNode> createWithSkeleton(const Ref<Skeleton>& figure);

    // A skeleton file is read once: the first request fixes its atlas and its scale.
    static Ref<const SkeletonData> getDataFor(const std::string& skeletonFile, const std::string& atlasFile,
                                              float scale);
    static void enableCaching(bool enabled);
    static void clearSkeletonCache();

    // A looping animation becomes the default. Answers false when that animation is already playing; it then only
    // takes the speed. A delay queues a skeleton's animation behind the current one.
    bool playAnimation(std::string_view name, bool loop = true, float speed = 1, float delay = 0);
    void playAnimationN(std::string_view name) { playAnimation(name); }
    void addAnimation(std::string_view name, bool loop) { playAnimation(name, loop, 1, 0.01f); }
    void setDefaultAnimation(std::string_view name, float speed = 1);
    const std::string& getCurrentAnim() const;
    const std::string& getDefaultAnim() const { return defaultAnim; }

    AnimType getAnimType() const { return skeleton ? AnimType::Skeleton : AnimType::Frame; }
    // Null for a frame animation.
    const Ref<Skeleton>& getSkeleton() const { return skeleton; }
    const std::string& getSkin() const { return skin; }
    Ref<AnimationNodeDelegate> getDelegate() const { return delegate.lock(); }
    void setDelegate(Weak<AnimationNodeDelegate> listener) { delegate = std::move(listener); }

    // A dictionary from slot names to attachment names. An unknown attachment empties its slot.
    const Value& getCustomAttachments() const { return customAttachments; }
    void setCustomAttachments(Value attachments) { customAttachments = std::move(attachments); }
    void applyCustomAttachments();
    // What happens whenever an animation starts.
    bool getApplyCustomAttachments() const { return reappliesAttachments; }
    void setApplyCustomAttachments(bool always) { reappliesAttachments = always; }
    bool getEnableResetPose() const { return enableResetPose; }
    void setEnableResetPose(bool enabled) { enableResetPose = enabled; }

    void update(float dt) override;

private:
    void initWithFrames(const std::string& name);
    void initWithSkeleton(const Ref<Skeleton>& figure);
    bool playSection(std::string_view name, bool loop, float speed);
    void preparePose();
    void OnAnimSectionEnd(std::string section);
    void animCallback(const std::string& name);

    Ref<FrameAnimation> framePlayer;
    Ref<Skeleton> skeleton;
    std::string skin;
    std::string defaultAnim;
    float defaultSpeed = 1;
    Weak<AnimationNodeDelegate> delegate;
    Value customAttachments = Value::dictionary();
    bool reappliesAttachments = false;
    bool enableResetPose = true;
};

} // namespace aror
