#pragma once

#include "Prelude.h"

namespace aror {

// Amounts and icons side by side along one line. The strip is as wide as they are together, and has no height.
class RewardStrip : public Node {
public:
    static Ref<RewardStrip> create() { return std::make_shared<RewardStrip>(); }
    // The shield with "XP" on it.
    static Ref<Node> xpShield();

    // `y` is the height of the part's middle.
    void append(const Ref<Node>& part, float y = 0);
    // "+50" and then the icon; nothing for an amount of 0.
    void appendGain(int amount, const Ref<Node>& icon);
};

} // namespace aror
