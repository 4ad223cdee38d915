/*
 * Lays out the counters along the top and fills them from the wallet, the user and the building
 * controller. build creates the labels with placeholder values, so it has to come before the
 * refresh methods, which should follow to show real figures. A count-up may write passing values
 * through showCoins and showExperience without touching the stored data.
 */
#include "ui/TopBar.h"

#include "buildings/BuildingMasterController.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "ui/LevelProgressBar.h"
#include "ui/Style.h"

namespace aror {

namespace {

// Large numbers shrink to stay clear of the next icon.
void showCount(Label& label, std::string_view text, float room)
{
    label.setText(text);
    // Undoes the last shrinking, or a short number after a long one would stay small.
    label.setScale(1);
    label.shrinkToWidth(room);
}

} // namespace

void TopBar::init()
{
    build();
}

void TopBar::build()
{
    removeAllChildren();
    traySprite = add(Sprite::create("ui-hud-top-tray.png"), {30, screenHeight() - 12}, Anchor::TopLeft, -2);
    addLevel();

    const auto coin = add(Sprite::create("ui-hud-top-coin-icon.png"), coinIconPlace());
    coinsLabel = add(popupText("0"), coinIconPlace() + Point{coin->width() - 2, 0}, Anchor::Left);
    gemsLabel = addCounter("ui-hud-top-gems-icon.png", 0.46f);
    buildingsLabel = addCounter("ui2-hud-buildings-icon.png", 0.586f);
    residentsLabel = addCounter("ui-hud-top-worker-icon.png", 0.704f);
}

void TopBar::addLevel()
{
    levelProgressBar = add(LevelProgressBar::create(), {81, screenHeight() - 30});
    add(Sprite::create("ui2-hud-level-shield.png"), levelBadgePlace(), 2);
    levelLabel = add(subtitleText("1"), {34, screenHeight() - 32}, 3);
}

Ref<Label> TopBar::addCounter(std::string_view picture, float shareOfWidth)
{
    const auto icon = add(Sprite::create(picture), {shareOfWidth * screenWidth(), screenHeight() - 30});
    return add(popupText("0"), icon->getPosition() + Point{icon->width() + 5, 0});
}

void TopBar::addSnow()
{
    // At depth -1 the snow lies over the tray, which is at -2, and under the counters. A new build
    // removes it.
    add(Sprite::create("ui-hud-top-bar-snow.png"), traySprite->getPosition(), Anchor::TopLeft, -1);
    add(Sprite::create("ui-hud-top-bar-christmas-cap.png"), {35, screenHeight() - 10}, 4);
}

void TopBar::refreshWalletLabel()
{
    const auto& wallet = Wallet::sharedWallet();
    showCoins(wallet.getCoins());
    showCount(*gemsLabel, std::to_string(wallet.getGems()), 34);
    levelLabel->setText(std::to_string(User::defaultUser().getLevel()));
}

void TopBar::refreshXP()
{
    const auto& user = User::defaultUser();
    levelLabel->setText(std::to_string(user.getLevel()));
    // Remembers where the bar stands as of this refresh; showExperience alone leaves it unchanged.
    shownExperience = user.getExperience();
    showExperience(shownExperience);
}

void TopBar::refreshBuildingLabel()
{
    buildingsLabel->setText(std::to_string(BuildingMasterController::sharedController().getTotalNumberOfBuildings()));
}

void TopBar::refreshResidenceSlotsLabel()
{
    auto& buildings = BuildingMasterController::sharedController();
    const int slots = buildings.getTotalResidenceSlots();
    // Shows occupied over total: 10 slots with 3 empty read "7/10".
    showCount(*residentsLabel, fmt::format("{}/{}", slots - buildings.getEmptyResidenceSlots(), slots), 36);
}

void TopBar::showCoins(int coins)
{
    // The room runs from the label's left edge to 14 points before the centre line of the gems
    // icon at 0.46 of the width. On a screen 1000 wide with the label at 350, that is 460 - 14 -
    // 350 = 96.
    showCount(*coinsLabel, std::to_string(coins), 0.46f * screenWidth() - 14 - coinsLabel->getX());
}

void TopBar::showExperience(double experience)
{
    const auto& user = User::defaultUser();
    const double start = user.getLevelExperience();
    const double span = user.getNextLevelExperience() - start;
    // The bar shows the share of the current level: from 100 to 300, an experience of 150 gives
    // 0.25. Where both bounds are equal the bar is full, which avoids dividing by zero.
    levelProgressBar->setProgress(span == 0 ? 1 : static_cast<float>((experience - start) / span));
}

float TopBar::getLevelProgress() const
{
    return levelProgressBar->getProgress();
}

} // namespace aror
