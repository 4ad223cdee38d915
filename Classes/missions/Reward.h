#pragma once

#include "Prelude.h"

namespace aror {

class RewardPiece;

// Currencies, or one wrapped gift, that burst into pieces on the pavement. A piece is credited when it is tapped, when
// the player has ignored it for a while, or when the game goes to the background; the reward leaves with the last.
class Reward : public Layer {
public:
    using Completion = std::function<void(Reward&)>;

    static Ref<Reward> create(int coins, int gems, int xp, Completion onCompleted = {});
    void init(int coins, int gems, int xp, Completion onCompleted);

    // At a point of the region on screen. With a launch below 50 the pieces hop sideways before they fall.
    void showReward(Point point, float launch);
    void autocollectReward();

    int getCoins() const { return coins; }
    void setCoins(int amount) { coins = amount; }
    int getGems() const { return gems; }
    void setGems(int amount) { gems = amount; }
    int getXP() const { return xp; }
    void setXP(int amount) { xp = amount; }
    int getPotions() const { return potions; }
    void setPotions(int amount) { potions = amount; }
    int getCandyBars() const { return candyBars; }
    void setCandyBars(int amount) { candyBars = amount; }

    bool getIsSantaGiftReward() const { return isSantaGiftReward; }
    void setIsSantaGiftReward(bool is) { isSantaGiftReward = is; }
    void setAutoCollect(bool collects) { autoCollect = collects; }
    void setTimeToAutoCollect(int seconds) { timeToAutoCollect = seconds; }
    // Those not yet collected.
    const std::vector<Ref<RewardPiece>>& getPieces() const { return pieces; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addRewardObjects();
    void launchPiece(RewardPiece& piece, int index) const;
    void collect(const std::vector<Ref<RewardPiece>>& taken);
    void openGift(Point place);
    void appWillResignActive();
    void checkAllObjectsCollected();

    int coins = 0;
    int gems = 0;
    int xp = 0;
    int potions = 0;
    int candyBars = 0;
    bool isSantaGiftReward = false;
    bool autoCollect = true;
    int timeToAutoCollect = 7;
    Point origin;
    float launch = 0;
    std::vector<Ref<RewardPiece>> pieces;
    // What an opened gift has burst into.
    Weak<Reward> contents;
    Completion onCompleted;
};

} // namespace aror
