/*
 * Turns a frame-animation file into poses of placed pictures and plays them as a node. Placement
 * is worked out while reading, so drawing only applies the node's own transform. Pose 0 is the
 * parts at rest and the file's poses follow it; sections store these numbers. playSection() points
 * `frames` at one section, update() advances `framesPlayed` along it, and draw() turns that into a
 * pose.
 */
#include "engine/animation/FrameAnimation.h"

#include "engine/animation/FigureReader.h"
#include "engine/render/DrawList.h"

#include <fmt/format.h>

#include <map>

namespace engine {

struct FrameAnimationData {
    struct Piece {
        SpriteFrame picture;
        Transform transform;
    };

    Size size;
    float framesPerSecond = 1;
    // The first has every part at rest.
    std::vector<std::vector<Piece>> poses;
    std::map<std::string, std::vector<int>, std::less<>> sections;
};

namespace {

// Reads the frame-animation format of docs/animation.md.
class FrameAnimationReader : FigureReader {
public:
    Ref<const FrameAnimationData> load(std::string_view file)
    {
        const bool sound = read(file, [&] {
            const auto root = parse(file);
            if (!root["sheet"].isString())
                fail("it names no sheet");
            addSheet(root["sheet"].asString());
            data.size = {positive(root, "width", 0), positive(root, "height", 0)};
            data.framesPerSecond = positive(root, "fps", 12);
            const float unit = positive(root, "unit", 1);
            // Part positions are multiplied by `unit` and then shifted: with unit 2 and a root x
            // of 10, a part at x 5 lands on 20.
            origin = Transform::place(position(root), 0, unit, unit);

            readPose(root["parts"], Json::Value());
            const auto poseNames = root["poses"].getMemberNames();
            for (const auto& name : poseNames) {
                enter("pose", name);
                readPose(root["parts"], root["poses"][name]);
            }
            for (const auto& name : root["sections"].getMemberNames())
                readSection(name, root["sections"][name], poseNames);
        });
        // After a fault `data` may be half filled, so it is dropped. Otherwise it is moved out,
        // which makes a reader good for one load.
        return sound ? std::make_shared<const FrameAnimationData>(std::move(data)) : nullptr;
    }

private:
    static Point position(const Json::Value& entry) { return {entry["x"].asFloat(), entry["y"].asFloat()}; }

    static Transform placement(const Json::Value& entry)
    {
        return Transform::place(position(entry), entry["rotate"].asFloat());
    }

    void readPose(const Json::Value& parts, const Json::Value& pose)
    {
        auto& pieces = data.poses.emplace_back();
        const auto whole = origin * placement(pose["all"]);
        auto strangers = pose.getMemberNames();
        std::erase(strangers, "all");
        for (const auto& part : parts) {
            const auto name = part["name"].asString();
            const auto& change = pose[name];
            std::erase(strangers, name);
            // A pose adds to the part's own values: a part turned by 30 with a change of 15 stands
            // at 45. A part that the pose leaves out gets null, which counts as 0.
            const auto place = whole * Transform::place(position(part) + position(change),
                                                        part["rotate"].asFloat() + change["rotate"].asFloat());
            for (const auto& word : words(change.get("picture", part["picture"]))) {
                const auto frame = picture(word);
                // The picture is centred on the part's position: a frame of 40 by 20 is shifted by
                // -20, -10.
                pieces.push_back({frame, place * Transform::place(-frame.size.centre())});
            }
        }
        // Names were struck off as their parts came by, so what is left belongs to no part.
        if (!strangers.empty())
            fail(fmt::format("there is no part \"{}\"", strangers.front()));
    }

    void readSection(const std::string& name, const Json::Value& text, const std::vector<std::string>& poseNames)
    {
        enter("section", name);
        auto& frames = data.sections[name];
        for (const auto& word : words(text)) {
            const auto pose = std::find(poseNames.begin(), poseNames.end(), word);
            if (pose == poseNames.end())
                fail(fmt::format("there is no pose \"{}\"", word));
            // The 1 skips the rest pose: with poses "a" and "b", the text "b a" becomes 2, 1. An
            // unknown word gives a number past the last pose, but its fault discards the data.
            frames.push_back(1 + static_cast<int>(pose - poseNames.begin()));
        }
        if (frames.empty())
            fail("it has no frames");
    }

    FrameAnimationData data;
    Transform origin;
};

} // namespace

Ref<FrameAnimation> FrameAnimation::create(std::string_view file)
{
    auto animation = std::make_shared<FrameAnimation>();
    animation->data = FrameAnimationReader().load(file);
    if (animation->data)
        animation->setContentSize(animation->data->size);
    return animation;
}

bool FrameAnimation::hasSection(std::string_view name) const
{
    return data && data->sections.contains(name);
}

bool FrameAnimation::playSection(std::string_view name)
{
    if (!hasSection(name))
        return false;
    const auto found = data->sections.find(name);
    section = found->first;
    // This points into `data`, which is const and held by the node, so it stays valid.
    frames = &found->second;
    framesPlayed = 0;
    playing = true;
    scheduleUpdate();
    return true;
}

const std::string& FrameAnimation::getCurrentSection() const
{
    return section;
}

void FrameAnimation::setSpeed(float factor)
{
    speed = std::max(0.f, factor);
}

void FrameAnimation::update(float dt)
{
    if (!playing)
        return;
    const auto length = static_cast<float>(frames->size());
    // At 12 frames per second and speed 1, a dt of 0.25 adds 3 frames. Ending at `length`, not at
    // the last index, gives the last frame its full time.
    framesPlayed = std::min(length, framesPlayed + dt * speed * data->framesPerSecond);
    if (framesPlayed < length)
        return;

    // Cleared before the listener runs, or a section started by it would be stopped again.
    playing = false;
    // The listener may start another section, replace itself or let go of this node.
    const auto self = refTo(this);
    // Listener and name are both copied, since the call may replace either member.
    if (const auto listener = onSectionEnd)
        listener(std::string(section));
}

void FrameAnimation::draw(DrawList& list, const DrawState& state)
{
    if (!data)
        return;
    // The rest pose shows until a section is played. At the end `framesPlayed` equals the size,
    // hence the limit; the reader refuses empty sections, so size() - 1 cannot wrap.
    const int pose = frames ? (*frames)[std::min(static_cast<size_t>(framesPlayed), frames->size() - 1)] : 0;
    for (const auto& piece : data->poses[pose])
        list.addFrame(piece.picture, state.transform * piece.transform, state.tint);
}

} // namespace engine
