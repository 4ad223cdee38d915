#pragma once

#include "Prelude.h"

namespace aror {

// The coins and gems that come with a level, paid once.
class LevelReward {
public:
    LevelReward() = default;
    explicit LevelReward(const Value& levelInfo);

    int getCoins() const { return coins; }
    int getGems() const { return gems; }
    void pay();

private:
    int coins = 0;
    int gems = 0;
    bool paid = false;
};

} // namespace aror
