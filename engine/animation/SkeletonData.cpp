/*
 * Looks up what a slot shows: the pieces that a skin has for an attachment, and the attachment
 * that an animation asks for at a given time.
 */
#include "engine/animation/SkeletonData.h"

namespace engine {

const SkeletonSkin::Attachment& SkeletonSkin::get(int slot, int attachment) const
{
    static const Attachment nothing;
    return attachment >= 0 && attachment < std::ssize(slots[slot]) ? slots[slot][attachment] : nothing;
}

std::optional<int> SkeletonAnimation::attachmentAt(int slot, float time) const
{
    std::optional<int> attachment;
    // The reader stores keys by rising time, so the last one reached wins. Before the first key
    // the result stays empty.
    for (const auto& key : slotKeys[slot])
        if (key.time <= time)
            attachment = key.attachment;
    return attachment;
}

} // namespace engine
