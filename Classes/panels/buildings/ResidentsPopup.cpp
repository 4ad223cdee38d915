/*
 * Shows the rooms of one residence and a tray that counts down to the next rent and lets the
 * player collect it. init builds the rooms first, since the tray takes its width from them, then
 * the bar and buttons, which are placed from the tray. It runs update once so that the tray is
 * right from the start. Both ways of collecting end in payRent, one after the wait and one after a
 * gem check.
 */
#include "panels/buildings/ResidentsPopup.h"

#include "buildings/ResidenceModel.h"
#include "buildings/ResidenceView.h"
#include "core/Analytics.h"
#include "core/GameUtils.h"
#include "core/RecordIds.h"
#include "core/Wallet.h"
#include "missions/CharacterMissionManager.h"
#include "missions/CollectRentMission.h"
#include "panels/PanelParts.h"
#include "panels/buildings/ResidentNode.h"
#include "platform/QVAnalytics.h"
#include "ui/CustomMenu.h"
#include "ui/HUD.h"
#include "ui/HUDButton.h"
#include "ui/HintsLayer.h"
#include "ui/Prompts.h"

namespace aror {
namespace {

// The panel has this many rooms whatever the worker list holds; a sixth worker would get no node.
constexpr int Rooms = 5;
constexpr std::string_view Chamber = "ui-residents-rent-progress-bar-chamber.png";

} // namespace

Ref<ResidentsPopup> ResidentsPopup::create(const std::string& residenceKey)
{
    return make<ResidentsPopup>(residenceKey);
}

bool ResidentsPopup::init(const std::string& residenceKey)
{
    residence = as<ResidenceModel>(findBuilding(residenceKey));
    if (!residence) {
        logWarning("There is no residence {} to show", residenceKey);
        return false;
    }
    BuildingPanel::init(residence, 15, 23);
    addRooms();
    addRentTray();
    addProgressBar();
    addRentButtons();
    showMissionHint();
    scheduleUpdate();
    update(0);
    return true;
}

void ResidentsPopup::addRooms()
{
    residentsLayer = container->add(Node::create(), {titleLabel->getX(), screenHeight() / 2 - 42}, Anchor::Left);
    updateResidents();
    // The smaller scale wins, so that the row fits both ways: if both fits come out at 1, the
    // result is 0.74. updateResidents has to run first, as it gives the layer its size.
    residentsLayer->setScale(std::min(0.93f * GameUtils::fitToWinWidthScale(residentsLayer),
                                      0.74f * GameUtils::fitToWinHeightScale(residentsLayer)));
}

void ResidentsPopup::addRentTray()
{
    const Point left{titleLabel->getX(), screenHeight() / 2 + 88};
    tray = container->add(Sprite::create("ui-residents-rent-tray.png"), left, Anchor::Left);
    // The bounding box includes the scale set in addRooms, which the content size would not.
    tray->stretchTo({0.99f * residentsLayer->getBoundingBox().size.width, tray->height()});
    rentLayer = container->add(Node::create());
    timerLabel = container->add(bodyTitleText(""), left + Point{15, -2}, Anchor::Left);
}

// The fill slides in from the left, behind a window of the chamber's shape.
void ResidentsPopup::addProgressBar()
{
    rentLayer->add(Sprite::create(Chamber), tray->left() + Point{5, 0}, Anchor::Left);
    const auto stencil = Sprite::create(Chamber);
    stencil->place(tray->left() + Point{7, 0}, Anchor::Left);
    progressFill = Sprite::create("ui-residents-rent-progress-bar-fill.png");
    rentLayer->add(ClippingNode::create(stencil, 0))->add(progressFill, tray->left(), Anchor::Left);
}

void ResidentsPopup::addRentButtons()
{
    const auto buttons = rentLayer->add(CustomMenu::create(getMenuPriority()), Point{});
    collectButton = captionedButton("Collect", weakCall(this, &ResidentsPopup::collectRent), "ui-sell-button.png");
    buttons->add(collectButton, tray->right() - Point{5, 0}, Anchor::Right)->setScale(0.9f);
    // This button takes almost the same place as Collect, which works because update shows at most
    // one of the two.
    instantCollectButton =
        captionedButton("Now", weakCall(this, &ResidentsPopup::showInstantCollect), "ui-stock-button.png");
    buttons->add(instantCollectButton, tray->right() - Point{3, 0}, Anchor::Right)->setScale(0.9f);

    const auto coin = rentLayer->add(Sprite::create(SmallCoin), collectButton->left() - Point{5, 0}, Anchor::Right);
    totalLabel = rentLayer->add(bodyTitleText(""), coin->left() - Point{5, 2}, Anchor::Right);
}

void ResidentsPopup::showMissionHint()
{
    const auto goal = as<CollectRentMission>(
        CharacterMissionManager::sharedManager().activeMissionGoalForKey(RecordId::CollectRentGoal));
    // The hint appears only if the active goal is about this very house.
    if (!goal || goal->getBuildingKey() != residence->getModelKey())
        return;
    HintsLayer::sharedLayer()
        .showNodePointer(collectButton, {collectButton->width(), collectButton->height()}, 135,
                         "Collect rent from Employeed workers over time.")
        ->setScaleY(-1);
    setShowCloseButtonPointerOnRefresh(true);
}

void ResidentsPopup::refresh()
{
    updateResidents();
    pointAtCloseButtonIfAsked();
}

void ResidentsPopup::updateResidents()
{
    residentsLayer->removeAllChildren();
    const auto& residents = residence->getWorkers();
    Size row;
    for (int room = 0; room < Rooms; ++room) {
        // Workers fill the rooms from the left and the rest get an empty key: with two workers,
        // rooms 2 to 4 are empty.
        const std::string resident = room < std::ssize(residents) ? residents[room] : "";
        const auto node = ResidentNode::create(resident, residence->getModelKey(), getMenuPriority());
        residentsLayer->add(node, {row.width, 0});
        // The width so far is also the next room's x. It includes a gap after the last room, so
        // five rooms of 90 make 475.
        row = {row.width + node->width() + 5, node->height()};
    }
    residentsLayer->setContentSize(row);
}

int ResidentsPopup::secondsLeft() const
{
    return clampToInt(residence->getTimeTillCollection());
}

void ResidentsPopup::update(float)
{
    const int rent = residence->getTotalRent();
    // Anything under one second counts as ready, which also covers a timer that has run past its
    // end.
    const bool waiting = secondsLeft() >= 1;
    rentLayer->setVisible(rent > 0);
    instantCollectButton->setVisible(rent > 0 && waiting);
    collectButton->setVisible(rent > 0 && !waiting);
    // Without rent the tray's other parts are hidden, so there is no need to bring them up to
    // date.
    if (rent <= 0) {
        timerLabel->setText("Rent Rooms to Earn Rent (Only employed residents pay rent)");
        return;
    }
    totalLabel->setText(fmt::format("Total Rent: {}", rent));
    timerLabel->setText(waiting ? "Rent Collection in: " + GameUtils::FormattedTimeLong(secondsLeft())
                                : "Rent is Ready");
    const float toGo =
        waiting ? 1 - fractionDone(residence->getCollectionTime(), residence->getTimeTillCollection()) : 0;
    // The fill moves left by the share of the wait that remains. With 0.25 to go and a width of
    // 200, it stands 45 left of the tray's x; when the rent is ready, it stands 5 to the right.
    // Truncation keeps the offset whole.
    progressFill->setX(tray->getX() + std::trunc(5 - toGo * progressFill->width()));
}

void ResidentsPopup::payRent()
{
    // The total is paid before the house is told of the collection, so whatever collectedRent
    // changes cannot alter the amount.
    Wallet::sharedWallet().addCoins(residence->getTotalRent());
    if (const auto view = as<ResidenceView>(residence->getView()))
        view->removeRentIcon();
    residence->collectedRent();
}

void ResidentsPopup::collectRent()
{
    // The wait is not tested here: update shows the button only once the rent is ready. Paying
    // comes before the refresh, so that overlays redraw from the new state.
    payRent();
    HintsLayer::sharedLayer().resetPointer();
    HUD::commonHUD().refreshOverlays();
}

void ResidentsPopup::showInstantCollect()
{
    const int cost = Wallet::getGemCostForTime(secondsLeft());
    showGemPrompt("Collect Instantly", fmt::format("Collect Rent instantly for {}?", gemsText(cost)), cost,
                  weakCall(this, &ResidentsPopup::instantCollectRent));
}

void ResidentsPopup::instantCollectRent()
{
    // The cost is worked out again, because time has passed while the prompt was open and it may
    // differ from the price shown there.
    const int cost = Wallet::getGemCostForTime(secondsLeft());
    const bool paid = Wallet::sharedWallet().canSpendGems(cost);
    const std::string event = paid ? "User Spedup Rent Collection" : "User Failed to Speedup Rent Collection";
    logEvent(event);
    logEvent(fmt::format("{} in Building {}", event, residence->getBuildingName()));

    // This text is put together before payRent, since collecting may change the total it quotes.
    const auto deed =
        fmt::format("collect rent {} from {} instantly", residence->getTotalRent(), residence->getModelKey());
    if (paid) {
        Analytics::getInstance().trackEvent(fmt::format("{} for {}", deed, gemsText(cost)));
        payRent();
    } else {
        Analytics::getInstance().trackEvent(fmt::format("tried to {} but not enough gems", deed));
        showOutOfGemsAlert();
    }
}

void ResidentsPopup::instantCompleteRent()
{
    // This pays nothing itself; the rent still has to be collected.
    residence->completeRentTimer();
}

} // namespace aror
