/*
 * Plays skeleton animations and draws the figure's pictures on the posed bones. update() only
 * moves the clocks, ends a fade and starts what is queued; poseBones() works out the bones from
 * those clocks when draw() or getBonePosition() needs them. Animations move bones through tracks
 * and change slots through keys, while `attachments` holds what was set by hand. Skin and
 * animation pointers lead into the shared `data`, which the figure holds for as long as it uses
 * them.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/SkeletonData.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Assets.h"

#include <fmt/format.h>

namespace engine {
namespace {

const SkeletonAnimation* findAnimation(const SkeletonData* data, std::string_view name)
{
    const int index = data ? indexOfName(data->animations, name) : NotFound;
    return index == NotFound ? nullptr : &data->animations[index];
}

} // namespace

Ref<Skeleton> Skeleton::create(Ref<const SkeletonData> data)
{
    auto skeleton = std::make_shared<Skeleton>();
    if (data) {
        // The default skin comes first, and the reader makes sure that there is one. This has to
        // happen before `data` is moved from.
        skeleton->skin = &data->skins.front();
        skeleton->attachments.resize(data->slots.size());
        skeleton->bones.resize(data->bones.size());
        skeleton->data = std::move(data);
    }
    return skeleton;
}

Ref<Skeleton> Skeleton::create(std::string_view skeletonFile, std::string_view atlasFile, float scale)
{
    return create(readSkeletonData(skeletonFile, atlasFile, scale));
}

void Skeleton::setSkin(std::string_view name)
{
    if (hasSkin(name))
        skin = &data->skins[indexOfName(data->skins, name)];
    else if (data)
        assets().reportMissing(fmt::format("{}, skin {}", data->file, name));
}

bool Skeleton::hasSkin(std::string_view name) const
{
    return data && indexOfName(data->skins, name) != NotFound;
}

bool Skeleton::hasAnimation(std::string_view name) const
{
    return findAnimation(data.get(), name) != nullptr;
}

void Skeleton::setToSetupPose()
{
    std::fill(attachments.begin(), attachments.end(), 0);
}

void Skeleton::setAttachment(std::string_view slot, std::string_view attachment)
{
    const int index = data ? indexOfName(data->slots, slot) : NotFound;
    if (index == NotFound)
        return;
    // A slot led by another shows the leader's choice, so the number is stored there, and changes
    // the leader and its other followers too. For an unknown name it is NotFound, which draws
    // nothing.
    const int chooser = data->slots[index].chooser;
    attachments[chooser] = indexOfName(data->slots[chooser].attachments, attachment);
}

std::string Skeleton::getAttachment(std::string_view slot) const
{
    const int index = data ? indexOfName(data->slots, slot) : NotFound;
    if (index == NotFound)
        return {};
    const int chooser = data->slots[index].chooser;
    const int attachment = attachments[chooser];
    // This also catches NotFound, which must not index the names below. Only what was set counts,
    // not the keys of a running animation.
    if (skin->get(data->slots[index].source, attachment).empty())
        return {};
    return data->slots[chooser].attachments[attachment].name;
}

Point Skeleton::getBonePosition(std::string_view bone) const
{
    const int index = data ? indexOfName(data->bones, bone) : NotFound;
    if (index == NotFound)
        return {};
    poseBones();
    return bones[index].transform.apply(Point{});
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds)
{
    const Mix mix{findAnimation(data.get(), from), findAnimation(data.get(), to), seconds};
    if (!mix.from || !mix.to)
        return;
    // A pair has one direction and one entry: fading back needs a call of its own, and a later
    // call for the same pair replaces this one.
    std::erase_if(mixes, [&](const Mix& other) { return other.from == mix.from && other.to == mix.to; });
    mixes.push_back(mix);
}

void Skeleton::setAnimation(std::string_view name, bool loop)
{
    // Naming the animation that is already playing starts it again from 0.
    if (const auto* animation = findOrReport(name)) {
        queue.clear();
        start({animation, loop});
    }
}

void Skeleton::addAnimation(std::string_view name, bool loop, float delay)
{
    const auto* animation = findOrReport(name);
    if (!animation)
        return;
    // With nothing on the track the animation starts at once, and `delay` is not used.
    if (current.animation)
        queue.push_back({.animation = animation, .loop = loop, .delay = delay});
    else
        start({animation, loop});
}

void Skeleton::clearAnimation()
{
    queue.clear();
    current = previous = {};
}

void Skeleton::setTimeScale(float scale)
{
    timeScale = std::max(0.f, scale);
}

const std::string& Skeleton::getAnimationName() const
{
    static const std::string none;
    return current.animation ? current.animation->name : none;
}

float Skeleton::getAnimationDuration() const
{
    return current.animation ? current.animation->duration : 0;
}

float Skeleton::getAnimationTime() const
{
    return current.time;
}

void Skeleton::setAnimationTime(float seconds)
{
    current.time = seconds;
}

void Skeleton::update(float dt)
{
    if (!current.animation)
        return;
    const float step = dt * timeScale;
    current.time += step;
    previous.time += step;
    mixTime += step;
    // Dropping `previous` here keeps mixTime / mixDuration in poseBones() below 1 after an update.
    if (mixTime >= mixDuration)
        previous = {};

    if (queue.empty())
        return;
    // A copy, because the entry is erased before it is started.
    const Playback next = queue.front();
    // Time is not wrapped for a loop, so a queued animation without delay cuts in once a single
    // lap has been played. It begins at 0, and any overshoot is not carried over.
    if (current.time >= (next.delay > 0 ? next.delay : current.animation->duration)) {
        queue.erase(queue.begin());
        start(next);
    }
}

void Skeleton::draw(DrawList& list, const DrawState& state)
{
    if (!data || state.tint.a == 0)
        return;
    poseBones();
    const float time = current.poseTime();
    for (const auto& slot : data->slots) {
        const auto& bone = bones[slot.bone];
        // A key of the current animation wins over what was set, and NotFound as a key empties the
        // slot. During a fade only the bones are blended; attachments switch at once.
        const auto keyed = current.animation ? current.animation->attachmentAt(slot.chooser, time) : std::nullopt;
        const auto& pieces = skin->get(slot.source, keyed.value_or(attachments[slot.chooser]));
        if (pieces.empty() || bone.opacity <= 0)
            continue;

        const auto onBone = state.transform * bone.transform;
        const auto tint = state.tint.withAlpha(static_cast<std::uint8_t>(std::lround(state.tint.a * bone.opacity)));
        for (const auto& piece : pieces) {
            const Point corner = -piece.picture.size.centre();
            list.addFrame(piece.picture, onBone * Transform{.tx = corner.x, .ty = corner.y}, tint * piece.tint);
        }
    }
}

float Skeleton::Playback::poseTime() const
{
    if (!animation)
        return 0;
    // With a duration of 2, a time of 5 gives 1 in a loop and 2 otherwise. The reader insists on a
    // duration above 0, which fmod needs.
    return loop && !animation->once ? std::fmod(time, animation->duration) : std::min(time, animation->duration);
}

const SkeletonAnimation* Skeleton::findOrReport(std::string_view animation) const
{
    const auto* found = findAnimation(data.get(), animation);
    if (data && !found)
        assets().reportMissing(fmt::format("{}, animation {}", data->file, animation));
    return found;
}

void Skeleton::start(Playback next)
{
    const auto mix = std::find_if(mixes.begin(), mixes.end(), [&](const Mix& each) {
        return each.from == current.animation && each.to == next.animation;
    });
    mixTime = 0;
    mixDuration = mix == mixes.end() ? 0 : mix->seconds;
    // `previous` has to take over `current` before that is overwritten. A fade still under way is
    // cut short, as only one animation can fade out; without a mix the change is immediate.
    previous = mixDuration > 0 ? current : Playback{};
    current = next;
    // A removal with clean-up has stopped the figure's timer, if it was used before.
    scheduleUpdate();
}

void Skeleton::poseBones() const
{
    const auto play = [&](const Playback& playback, BonePose PosedBone::*pose) {
        // Starting from rest means that a channel without a track returns there instead of keeping
        // the value of an earlier animation.
        for (size_t index = 0; index < bones.size(); ++index)
            bones[index].*pose = data->bones[index].rest;
        if (!playback.animation)
            return;
        const float time = playback.poseTime();
        for (const auto& track : playback.animation->boneTracks)
            (bones[track.bone].*pose).values[track.channel] = track.curve.at(time);
    };
    play(current, &PosedBone::local);
    if (previous.animation) {
        play(previous, &PosedBone::fadingOut);
        // At a mixTime of 0.05 out of 0.2 the ratio is 0.25, so a rotation fading from 0 to 40
        // stands at 10.
        for (auto& bone : bones)
            for (int channel = 0; channel < BonePose::ChannelCount; ++channel)
                bone.local.values[channel] =
                    std::lerp(bone.fadingOut.values[channel], bone.local.values[channel], mixTime / mixDuration);
    }

    const Transform origin{.a = data->scale, .d = data->scale};
    // One pass is enough: a parent comes before its children, so its transform and opacity are
    // already up to date.
    for (size_t index = 0; index < bones.size(); ++index) {
        auto& bone = bones[index];
        const int parent = data->bones[index].parent;
        // These names must keep the order of the BonePose channels.
        const auto [x, y, rotation, scaleX, scaleY, opacity] = bone.local.values;
        bone.transform = (parent == NotFound ? origin : bones[parent].transform) *
                         Transform::place({x, y}, rotation, scaleX, scaleY);
        bone.opacity = (parent == NotFound ? 1 : bones[parent].opacity) * std::clamp(opacity, 0.f, 1.f);
    }
}

} // namespace engine
