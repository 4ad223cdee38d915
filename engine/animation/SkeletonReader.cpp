// Reads the skeleton format of docs/animation.md.

#include "engine/animation/FigureReader.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <utility>

namespace engine {
namespace {

// No sound file includes or extends as deeply as this.
constexpr int DeepestChain = 16;
constexpr auto DefaultSkin = "default";
// The index of a name is its channel number in BonePose::values, so the order must match the one
// there.
constexpr std::array<const char*, BonePose::ChannelCount> ChannelNames{"x",      "y",      "rotate",
                                                                       "scaleX", "scaleY", "opacity"};

// Lays `over` on `base`. Objects are merged member by member for that many levels; anything else is replaced.
void overlay(Json::Value& base, const Json::Value& over, int levels)
{
    // A key that `base` lacks is created as null by base[key], and so simply takes the value from
    // `over`.
    if (levels > 0 && base.isObject() && over.isObject())
        for (const auto& key : over.getMemberNames())
            overlay(base[key], over[key], levels - 1);
    else
        base = over;
}

// "scale" stands for both of its directions.
const Json::Value& channelOf(const Json::Value& bone, int channel)
{
    // A direction of its own wins: with "scale" 2 and "scaleX" 3, the bone gets 3 across and 2
    // along the other axis.
    const auto& own = bone[ChannelNames[channel]];
    return own.isNull() && (channel == BonePose::ScaleX || channel == BonePose::ScaleY) ? bone["scale"] : own;
}

// An animation moves, turns and scales a bone from where it rests, but sets its opacity.
float fromRest(const BonePose& rest, int channel, float keyed)
{
    if (channel == BonePose::Opacity)
        return keyed;
    // Channels before ScaleX are added and the scales multiplied: a rest x of 10 keyed with 5
    // gives 15, a rest scale of 2 keyed with 1.5 gives 3.
    return channel < BonePose::ScaleX ? rest.values[channel] + keyed : rest.values[channel] * keyed;
}

// The keys of a track by time. A list is spread evenly over that many steps of the duration.
std::map<float, Json::Value> keysOf(const Json::Value& track, float duration, unsigned steps)
{
    // The map sorts times as numbers, whereas JSON lists its keys as text, with "10" before "9".
    // It also merges equal times such as "1" and "1.0", so Curve gets rising ones.
    std::map<float, Json::Value> keys;
    if (track.isArray())
        for (unsigned index = 0; index < track.size(); ++index)
            keys[duration * static_cast<float>(index) / static_cast<float>(std::max(steps, 1U))] = track[index];
    else if (track.isObject())
        for (const auto& time : track.getMemberNames())
            keys[toFloat(time)] = track[time];
    else
        keys[0] = track;
    return keys;
}

// Fills `data` from the JSON, turning names into numbers as it goes. Since a fault does not stop
// the reading, code that indexes with a looked-up number checks hasFailed() first.
class SkeletonReader : FigureReader {
public:
    Ref<const SkeletonData> load(std::string_view file, std::string_view atlas, float scale)
    {
        const bool sound = read(file, [&] {
            const auto root = parseWithIncludes(file, 0);
            data.file = file;
            // Lengths stay as they are in the file; Skeleton::poseBones() applies this scale once,
            // at the bones without a parent.
            data.scale = scale * positive(root, "unit", 1);
            addSheet(atlas);
            for (const auto& sheet : root["sheets"])
                addSheet(sheet.asString());
            // The order matters: slots name bones, skins name slots, and animations name bones,
            // slots and the attachments that the skins brought in.
            readBones(root["bones"]);
            readSlots(root["slots"]);
            readSkins(root["skins"]);
            for (const auto& name : root["animations"].getMemberNames())
                readAnimation(root["animations"], name);
        });
        return sound ? std::make_shared<const SkeletonData>(std::move(data)) : nullptr;
    }

private:
    Json::Value parseWithIncludes(std::string_view file, int depth)
    {
        const auto own = parse(file);
        if (!own.isMember("include"))
            return own;
        // The depth is what ends a circle of includes, which would otherwise recurse without end.
        if (depth == DeepestChain) {
            fail("its includes go round in a circle");
            return {};
        }
        auto whole = parseWithIncludes(own["include"].asString(), depth + 1);
        // The included file is the base. Two levels merge the members of sections such as
        // "animations", so a "walk" here replaces the included "walk" as a whole and leaves the
        // other animations alone. Lists, such as the bones, are replaced entirely.
        overlay(whole, own, 2);
        return whole;
    }

    // The entry of that name, laid over those that it extends.
    Json::Value inherited(const Json::Value& entries, const std::string& name, int depth = 0)
    {
        if (!entries.isMember(name) || depth == DeepestChain) {
            fail(fmt::format("it cannot extend \"{}\"", name));
            return {};
        }
        const auto& own = entries[name];
        if (!own.isMember("extends"))
            return own;
        auto whole = inherited(entries, own["extends"].asString(), depth + 1);
        // Three levels reach one deeper than a bone's name: an animation that extends another can
        // replace just the "rotate" track of one bone and keep that bone's "x".
        overlay(whole, own, 3);
        return whole;
    }

    template <class T>
    int lookUp(const std::vector<T>& items, std::string_view kind, const std::string& name)
    {
        // NotFound is returned after the fault is noted, so the caller must not index with it
        // unchecked.
        const int index = indexOfName(items, name);
        if (index == NotFound)
            fail(fmt::format("there is no {} \"{}\"", kind, name));
        return index;
    }

    void readBones(const Json::Value& bones)
    {
        if (!bones.isArray() || bones.empty())
            fail("it has no bones");
        for (const auto& entry : bones) {
            SkeletonData::Bone bone;
            bone.name = entry["name"].asString();
            enter("bone", bone.name);
            // Only bones already read are searched, and this one is not among them yet. That rules
            // out circles and gives the parent-first order that posing relies on.
            if (entry.isMember("parent"))
                bone.parent = lookUp(data.bones, "earlier bone", entry["parent"].asString());
            for (int channel = 0; channel < BonePose::ChannelCount; ++channel)
                if (const auto& value = channelOf(entry, channel); !value.isNull())
                    bone.rest.values[channel] = value.asFloat();
            data.bones.push_back(std::move(bone));
        }
    }

    void readSlots(const Json::Value& slots)
    {
        for (const auto& entry : slots) {
            const auto name = entry["name"].asString();
            const int index = std::ssize(data.slots);
            enter("slot", name);
            // Each slot starts as its own chooser and source. Its own name becomes attachment 0,
            // the number that Skeleton starts from and returns to in setToSetupPose().
            data.slots.push_back({name, lookUp(data.bones, "bone", entry["bone"].asString()), index, index, {{name}}});
        }
        // A slot may lie behind the one that leads it.
        auto slot = data.slots.begin();
        for (const auto& entry : slots) {
            enter("slot", slot->name);
            // A slot that follows takes over the choice but shows its own pictures; one that
            // repeats takes both from the other slot. With both given, "repeats" wins because it
            // is read last.
            if (entry.isMember("follows"))
                slot->chooser = lookUp(data.slots, "slot", entry["follows"].asString());
            if (entry.isMember("repeats"))
                slot->chooser = slot->source = lookUp(data.slots, "slot", entry["repeats"].asString());
            ++slot;
        }
    }

    void readSkins(Json::Value skins)
    {
        // A skeleton without skins still gets an empty default, since Skeleton::create() takes the
        // first skin unasked.
        if (!skins.isMember(DefaultSkin))
            skins[DefaultSkin] = Json::objectValue;
        auto names = skins.getMemberNames();
        std::iter_swap(names.begin(), std::find(names.begin(), names.end(), DefaultSkin));
        // All skins are spelled out before any is read, because inherited() merges entries with
        // each other. A lone string laid over an object would replace the base's other attachments
        // instead of joining them.
        for (const auto& name : names) {
            enter("skin", name);
            spellOut(name, skins[name]);
        }
        for (const auto& name : names) {
            enter("skin", name);
            readSkin(name, inherited(skins, name));
        }
    }

    // Writes what a skin may leave unsaid: that it extends the default, and that a lone attachment is the setup pose's.
    void spellOut(const std::string& name, Json::Value& skin)
    {
        if (name != DefaultSkin && !skin.isMember("extends"))
            skin["extends"] = DefaultSkin;
        // The const access keeps a skin without "slots" from being given an empty member.
        for (const auto& slotName : std::as_const(skin)["slots"].getMemberNames()) {
            const int slot = lookUp(data.slots, "slot", slotName);
            auto& attachments = skin["slots"][slotName];
            if (hasFailed() || !attachments.isString())
                continue;
            Json::Value named;
            // For a slot "hand", the text "fist" becomes {"hand": "fist"}. If "hand" follows "arm"
            // the key is "arm", because attachment 0 bears the chooser's name.
            named[data.slots[data.slots[slot].chooser].name] = attachments;
            attachments = named;
        }
    }

    void readSkin(const std::string& name, const Json::Value& entry)
    {
        if (hasFailed())
            return;
        auto& skin = data.skins.emplace_back();
        skin.name = name;
        skin.slots.resize(data.slots.size());
        for (const auto& slotName : entry["slots"].getMemberNames()) {
            const int slot = indexOfName(data.slots, slotName);
            const auto& attachments = entry["slots"][slotName];
            // Numbers are shared by all skins and by the slots with the same chooser. New names go
            // to the end, so numbers already given out stay valid when the skin changes.
            auto& choices = data.slots[data.slots[slot].chooser].attachments;
            for (const auto& attachment : attachments.getMemberNames()) {
                if (indexOfName(choices, attachment) == NotFound)
                    choices.push_back({attachment});
                // The choices only grow, so this never cuts pieces off. Lists that stay shorter
                // are covered by the range check in SkeletonSkin::get().
                skin.slots[slot].resize(choices.size());
                skin.slots[slot][indexOfName(choices, attachment)] = pieces(attachments[attachment], entry["colours"]);
            }
        }
    }

    SkeletonSkin::Attachment pieces(const Json::Value& text, const Json::Value& colours)
    {
        SkeletonSkin::Attachment attachment;
        for (const auto& word : words(text)) {
            const auto parts = split(word, ':');
            // In "hat:trim", "trim" is looked up among the skin's colours, and a word not found
            // there must be a colour itself. As the colours are inherited too, a skin can recolour
            // the pictures of its base by changing one entry.
            const auto tint = parts.size() > 1 ? colour(colours.get(parts[1], parts[1]).asString()) : Color::White;
            attachment.push_back({picture(parts[0]), tint});
        }
        return attachment;
    }

    Color colour(const std::string& text)
    {
        unsigned rgb = 0;
        const auto* end = text.data() + text.size();
        // It takes "#" and six hexadecimal digits, and the end pointer shows whether all six were
        // read. "#ff8000" gives 255, 128, 0.
        if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
            fail(fmt::format("\"{}\" is not a colour", text));
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    void readAnimation(const Json::Value& animations, const std::string& name)
    {
        enter("animation", name);
        const auto entry = inherited(animations, name);
        auto& animation = data.animations.emplace_back();
        animation.name = name;
        // There is no default, so a missing duration is a fault. Spreading list keys and looping
        // both count on a value above 0.
        animation.duration = positive(entry, "duration", 0);
        animation.once = entry["once"].asBool();
        // Each slot gets a list, even an empty one, because attachmentAt() indexes by slot without
        // a check.
        animation.slotKeys.resize(data.slots.size());
        for (const auto& bone : entry["bones"].getMemberNames())
            readBoneTracks(animation, lookUp(data.bones, "bone", bone), entry["bones"][bone]);
        for (const auto& slot : entry["slots"].getMemberNames())
            readSlotKeys(animation, lookUp(data.slots, "slot", slot), entry["slots"][slot]);
    }

    void readBoneTracks(SkeletonAnimation& animation, int bone, const Json::Value& tracks)
    {
        for (int channel = 0; channel < BonePose::ChannelCount && !hasFailed(); ++channel) {
            const auto& track = channelOf(tracks, channel);
            if (track.empty())
                continue;
            std::vector<Curve::Key> keys;
            // A list's last value falls on the end of the animation, hence one step fewer than
            // values. For a lone number size() is 0 and the subtraction wraps, but keysOf() uses
            // the steps for lists only.
            for (const auto& [time, value] : keysOf(track, animation.duration, track.size() - 1))
                keys.push_back({time, fromRest(data.bones[bone].rest, channel, value.asFloat())});
            animation.boneTracks.push_back({bone, channel, Curve(std::move(keys))});
        }
    }

    void readSlotKeys(SkeletonAnimation& animation, int slot, const Json::Value& track)
    {
        if (hasFailed())
            return;
        // Keys are filed under the chooser, where draw() looks for them, so keying a follower
        // changes its leader as well.
        slot = data.slots[slot].chooser;
        // As many steps as entries, unlike a bone's track: four attachments in 1 second start at
        // 0, 0.25, 0.5 and 0.75, and each shows for a quarter.
        for (const auto& [time, name] : keysOf(track, animation.duration, track.size())) {
            std::optional<int> attachment;
            // A null key leaves the optional unset, which hands the slot back to what was set by
            // hand, whereas NotFound empties it. Other names must be known from some skin.
            if (!name.isNull())
                attachment =
                    name == "" ? NotFound : lookUp(data.slots[slot].attachments, "attachment", name.asString());
            animation.slotKeys[slot].push_back({time, attachment});
        }
    }

    SkeletonData data;
};

} // namespace

Ref<const SkeletonData> readSkeletonData(std::string_view skeletonFile, std::string_view atlasFile, float scale)
{
    // A new reader for each call, as load() moves its data out.
    return SkeletonReader().load(skeletonFile, atlasFile, scale);
}

} // namespace engine
