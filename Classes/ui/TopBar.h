#pragma once

#include "Prelude.h"

namespace aror {

class LevelProgressBar;

// The bar along the top of the screen: the level and its experience, coins, gems, buildings and residents.
class TopBar : public Layer {
public:
    void init();
    // Builds it afresh, with empty counters.
    void build();
    void addSnow();

    void refreshWalletLabel();
    void refreshXP();
    void refreshBuildingLabel();
    void refreshResidenceSlotsLabel();

    // The steps of a count-up; the next refresh puts the true numbers back.
    void showCoins(int coins);
    void showExperience(double experience);
    // The experience as of the last refresh.
    int getShownExperience() const { return shownExperience; }
    float getLevelProgress() const;

    bool covers(Point world) const { return traySprite->containsWorldPoint(world); }
    static Point coinIconPlace() { return {0.3 * screenWidth(), screenHeight() - 30}; }
    static Point levelBadgePlace() { return {35, screenHeight() - 25}; }

private:
    void addLevel();
    Ref<Label> addCounter(std::string_view picture, float shareOfWidth);

    Ref<Sprite> traySprite;
    Ref<LevelProgressBar> levelProgressBar;
    Ref<Label> levelLabel;
    Ref<Label> coinsLabel;
    Ref<Label> gemsLabel;
    Ref<Label> buildingsLabel;
    Ref<Label> residentsLabel;
    int shownExperience = 0;
};

} // namespace aror
