#pragma once

#include "Prelude.h"

namespace aror {

// Makes a gain visible: its counter counts up and, when the gain has a place on the screen, an icon jumps from there to
// the counter. Coins and experience must be announced before they are added, so that the count starts from the old
// number.
class CounterAnimations {
public:
    static void addCoins(int amount, Point from);
    static void addXP(int amount, Point from);
    static void addCandyBars(int amount, Point from);
    static void addPotions(int amount, Point from);
};

} // namespace aror
