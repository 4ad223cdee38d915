#pragma once

#include "Prelude.h"

namespace aror {

// The hand that points and bobs, and the line of hint text at the bottom of the screen. There is one hint at a time,
// at a place on the screen or on a node, and beside it one on a reward icon. Angles are in degrees, clockwise from
// pointing right.
class HintsLayer : public Layer {
public:
    static HintsLayer& sharedLayer();
    void init();

    // Each answers the hand, for callers that flip it.
    Ref<Sprite> showPointer(Point position, float angle, std::string_view text = "");
    // The hand becomes a child of the node, at `position` in its coordinates. Without a node there is only the text.
    Ref<Sprite> showNodePointer(const Ref<Node>& node, Point position, float angle, std::string_view text = "");
    void showRewardPointer(const Ref<Node>& node, std::string_view text = "");
    void showHintLabel(std::string_view text);
    // Clears all but the reward hint.
    void resetPointer();
    void resetRewardPointer();

    const Ref<Sprite>& getPointer() const { return pointer; }
    const Ref<Sprite>& getWorldPointer() const { return worldPointer; }
    const Ref<Sprite>& getRewardPointer() const { return rewardPointer; }
    Ref<Node> getWorldNode() const { return worldNode.lock(); }
    Ref<Node> getRewardNode() const { return rewardNode.lock(); }
    const Ref<Label>& getLabel() const { return label; }

    // The centre, in the world, of the thing that the newest visible hand asks the player to tap.
    std::optional<Point> getPointedAt() const;

protected:
    void willDraw() override;

private:
    void showText(std::string_view text);
    void hideText();
    bool isTextInSight() const;

    Ref<Sprite> pointer;
    Ref<Sprite> worldPointer;
    Ref<Sprite> rewardPointer;
    Weak<Node> worldNode;
    Weak<Node> rewardNode;
    Ref<Label> label;
    bool rewardHintIsNewest = false;
};

} // namespace aror
