#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct FrameAnimationData;

// Plays the named sections of a ".sam" file, and is as large as the file says. A file that can't be read is reported,
// and leaves an empty node.
class FrameAnimation : public Node {
public:
    static Ref<FrameAnimation> create(std::string_view file);

    bool hasSection(std::string_view name) const;
    // Plays the section once from its start, and stays on its last frame. False when there is no such section.
    bool playSection(std::string_view name);
    // The section last started; empty when there was none.
    const std::string& getCurrentSection() const;
    void setSpeed(float factor);

    // May start another section.
    std::function<void(const std::string& section)> onSectionEnd;

    void update(float dt) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Ref<const FrameAnimationData> data;
    // The current section's frames, as the numbers of their poses.
    const std::vector<int>* frames = nullptr;
    std::string section;
    float framesPlayed = 0;
    float speed = 1;
    bool playing = false;
};

} // namespace engine
