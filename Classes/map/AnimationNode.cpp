/*
 * Plays named animations on a frame player or on a skeleton and goes back to a default when one
 * ends. The factory methods set just one of the two, and the other methods choose their path by
 * whether skeleton is null. A frame player reports its ends through a callback, while update
 * watches the clock of a skeleton. Both paths tell the delegate through animCallback. Skeleton
 * data is shared between nodes in one cache, keyed by the skeleton's file name.
 */
#include "map/AnimationNode.h"

namespace aror {
namespace {

constexpr Point SkeletonOrigin{30, 8};
constexpr std::string_view FallbackSection = "Breathing";

struct SkeletonCache {
    bool enabled = true;
    Dictionary<Ref<const SkeletonData>> byFile;
};

// Sets how many seconds one animation takes to blend into another. Each pair counts in one
// direction only: talking-movement fades into breathing over 1.5 seconds, but breathing into
// talking-movement over 0.5.
void setUsualMixes(Skeleton& skeleton)
{
    skeleton.setMix("talking-movement", "breathing", 1.5f);
    skeleton.setMix("breathing", "talking-movement", 0.5f);
    skeleton.setMix("gum", "breathing", 1);
    skeleton.setMix("walk-simple", "gum", 1);
}

} // namespace

Ref<AnimationNode> AnimationNode::createWithType(AnimType type, const std::string& name, const std::string& sheet,
                                                 const std::string& skin, float scale, bool useCache)
{
    if (type == AnimType::Frame) {
        auto node = std::make_shared<AnimationNode>();
        node->initWithFrames(name);
        return node;
    }

    const std::string skeletonFile = name + ".json";
    const std::string atlasFile = sheet + ".atlas";
    // Shared data needs both the caller's wish and the global switch. If either is off, the files
    // are read anew for this figure and the cache is left as it was.
    const auto figure = useCache && singleton<SkeletonCache>().enabled
                            ? Skeleton::create(getDataFor(skeletonFile, atlasFile, scale))
                            : Skeleton::create(skeletonFile, atlasFile, scale);
    if (!skin.empty())
        figure->setSkin(skin);
    // A new skin shows its attachments once the slots are set up again, so this has to follow
    // setSkin.
    figure->setToSetupPose();
    setUsualMixes(*figure);

    auto node = createWithSkeleton(figure);
    node->skin = skin;
    return node;
}

Ref<AnimationNode> AnimationNode::createWithSkeleton(const Ref<Skeleton>& figure)
{
    auto node = std::make_shared<AnimationNode>();
    node->initWithSkeleton(figure);
    return node;
}

void AnimationNode::initWithFrames(const std::string& name)
{
    framePlayer = add(FrameAnimation::create(name + ".sam"), Point{}, Anchor::BottomLeft);
    // The node holds the player, so a callback that held the node strongly would keep both alive
    // for ever.
    framePlayer->onSectionEnd = weakCall(this, &AnimationNode::OnAnimSectionEnd);
    setContentSize(framePlayer->getContentSize());
}

void AnimationNode::initWithSkeleton(const Ref<Skeleton>& figure)
{
    skeleton = add(figure, SkeletonOrigin, Anchor::BottomLeft);
    // Only a skeleton needs update, to notice that an animation has ended; the frame player calls
    // back by itself.
    scheduleUpdate();
}

Ref<const SkeletonData> AnimationNode::getDataFor(const std::string& skeletonFile, const std::string& atlasFile,
                                                  float scale)
{
    auto& cache = singleton<SkeletonCache>().byFile;
    if (!cache.contains(skeletonFile))
        cache.set(skeletonFile, readSkeletonData(skeletonFile, atlasFile, scale));
    return cache.get(skeletonFile);
}

// Switching the cache off keeps its entries, and they are used again once it is back on.
void AnimationNode::enableCaching(bool enabled)
{
    singleton<SkeletonCache>().enabled = enabled;
}

// The next cached request for a file reads it again, which is the way to get it with another atlas
// or scale.
void AnimationNode::clearSkeletonCache()
{
    singleton<SkeletonCache>().byFile.clear();
}

const std::string& AnimationNode::getCurrentAnim() const
{
    return skeleton ? skeleton->getAnimationName() : framePlayer->getCurrentSection();
}

bool AnimationNode::playAnimation(std::string_view name, bool loop, float speed, float delay)
{
    if (!skeleton)
        return playSection(name, loop, speed);

    // This and the speed come before the name check, so asking for the animation that is already
    // playing still resets the pose.
    preparePose();
    skeleton->setTimeScale(speed);
    if (skeleton->getAnimationName() == name)
        return false;
    if (delay > 0) {
        skeleton->addAnimation(name, loop, delay);
    } else {
        skeleton->clearAnimation();
        skeleton->setAnimation(name, loop);
    }
    // The default changes at once, even when a delay has only queued the animation.
    if (loop)
        setDefaultAnimation(name, speed);
    return true;
}

bool AnimationNode::playSection(std::string_view name, bool loop, float speed)
{
    framePlayer->setSpeed(speed);
    if (framePlayer->getCurrentSection() == name)
        return false;
    // A section the file lacks is replaced by the fallback. The replacement also becomes the
    // default, so the restart at a section's end does not ask for the missing one.
    const std::string_view section = framePlayer->hasSection(name) ? name : FallbackSection;
    framePlayer->playSection(section);
    if (loop)
        setDefaultAnimation(section, speed);
    return true;
}

void AnimationNode::setDefaultAnimation(std::string_view name, float speed)
{
    defaultAnim = name;
    defaultSpeed = speed;
}

// The order matters: the setup pose puts each slot's own attachment back, which would undo custom
// ones applied before it.
void AnimationNode::preparePose()
{
    if (enableResetPose)
        skeleton->setToSetupPose();
    if (reappliesAttachments)
        applyCustomAttachments();
}

void AnimationNode::applyCustomAttachments()
{
    if (!skeleton)
        return;
    for (const auto& [slot, attachment] : customAttachments.members())
        skeleton->setAttachment(slot, attachment.text());
}

void AnimationNode::update(float /*dt*/)
{
    if (!skeleton || skeleton->getAnimationName().empty() ||
        skeleton->getAnimationTime() < skeleton->getAnimationDuration())
        return;
    // A copy, because the delegate may start another animation while it is being told about this
    // one.
    const std::string ended = skeleton->getAnimationName();
    // Without the rewind the test above would hold again in the next frame, and one end would be
    // told over and over. With a duration of 2 seconds, nothing happens at 1.9; at 2.0 the end is
    // told and the clock starts from 0.
    skeleton->setAnimationTime(0);
    animCallback(ended);

    // A default that has just ended simply runs on from the rewound clock.
    if (defaultAnim.empty() || defaultAnim == ended)
        return;
    skeleton->setTimeScale(defaultSpeed);
    skeleton->setAnimation(defaultAnim, true);
    preparePose();
}

// The name is a copy: starting a section changes the player's own.
void AnimationNode::OnAnimSectionEnd(std::string section)
{
    animCallback(section);
    // This is what makes a frame animation loop: the default is played again at every end, even
    // when it is the section that just ended. With no default, nothing is started here.
    if (!defaultAnim.empty()) {
        framePlayer->setSpeed(defaultSpeed);
        framePlayer->playSection(defaultAnim);
    }
    animCallback(section);
}

void AnimationNode::animCallback(const std::string& name)
{
    // Locking keeps the listener alive during the call. One that is already gone is skipped.
    if (const auto listener = delegate.lock())
        listener->animNodeFinishedAnimation(name);
}

} // namespace aror
