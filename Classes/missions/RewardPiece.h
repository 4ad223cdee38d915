#pragma once

#include "Prelude.h"

namespace aror {

// One collectable share of a reward.
class RewardPiece : public Sprite {
public:
    enum class Kind { Xp, Coins, Gems, Potions, CandyBars, Gift };

    static Ref<RewardPiece> create(Kind kind, int value) { return make<RewardPiece>(kind, value); }
    // Pieces whose values add up to the amount; none for an amount below 1.
    static std::vector<Ref<RewardPiece>> split(Kind kind, int amount);
    void init(Kind kind, int value);

    // Credits the value, and sends the piece off to its counter under a rising label.
    void collect();

    Kind getKind() const { return kind; }
    int getValue() const { return value; }

private:
    void showValue();
    void credit();
    void glideTo(Point screenPoint);
    void jumpTo(Point screenPoint);

    Kind kind = Kind::Coins;
    int value = 0;
};

} // namespace aror
