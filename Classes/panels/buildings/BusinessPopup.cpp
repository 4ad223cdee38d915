/*
 * Lays out a shop's items in a row with its jobs in a column to the right, and points the player
 * at the next step of the stocking and selling goals. addLayers fills both parts through the same
 * two methods that refresh uses, then places and scales them as one. Each refresh throws the cells
 * away and builds new ones from the business, so no cell should be held on to between refreshes.
 * The hints come last, because the pointer's height depends on the finished row.
 */
#include "panels/buildings/BusinessPopup.h"

#include "buildings/BuildingController.h"
#include "buildings/BusinessModel.h"
#include "buildings/BusinessStockingIcon.h"
#include "buildings/BusinessView.h"
#include "buildings/ItemManager.h"
#include "core/GameUtils.h"
#include "core/RecordIds.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "missions/CharacterMissionManager.h"
#include "missions/SellItemMission.h"
#include "missions/StockItemMission.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/buildings/StockAndSellCell.h"
#include "panels/buildings/StockableItemButton.h"
#include "panels/characters/HireCell.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"

namespace aror {
namespace {

constexpr float Gap = 5;
// Where the hand stands for the first item, and for the third.
constexpr float FirstItemX = 140;
constexpr float ThirdItemX = 365;

Ref<MissionGoal> activeGoal(std::string_view key)
{
    return CharacterMissionManager::sharedManager().activeMissionGoalForKey(key);
}

} // namespace

Ref<BusinessPopup> BusinessPopup::create(const std::string& businessKey)
{
    return make<BusinessPopup>(businessKey);
}

bool BusinessPopup::init(const std::string& businessKey)
{
    // Set before the layers are made, as both are filled from it.
    business = as<BusinessModel>(findBuilding(businessKey));
    if (!business) {
        logWarning("There is no business {} to show", businessKey);
        return false;
    }
    BuildingPanel::init(business, 20, 25);
    addLayers();
    if (ItemManager::sharedManager().getDiscount() > 0)
        container->add(Sprite::create("ui-stock-discount-label.png"), titleLabel->right() + Point{5, 0}, Anchor::Left);
    showStockAndSellHints();
    return true;
}

const std::string& BusinessPopup::getBusinessKey() const
{
    return business->getModelKey();
}

void BusinessPopup::addLayers()
{
    const Point corner = messageLabel->getPosition() - Point{0, messageLabel->height() + 2};
    const auto mainLayer = container->add(Node::create(), corner, Anchor::TopLeft);
    itemsLayer = mainLayer->add(Node::create());
    workersLayer = mainLayer->add(Node::create());
    updateItemsLayer();
    updateWorkersLayer();

    // The column can be placed only now that the row's width is known.
    workersLayer->setX(itemsLayer->width() + Gap);
    mainLayer->setContentSize(
        {itemsLayer->width() + workersLayer->width(), std::max(itemsLayer->height(), workersLayer->height())});
    // The smaller factor wins, so the panel fits both ways. With fitting scales of 1 for the width
    // and 0.8 for the height, the choice is between 0.93 and 0.6, and 0.6 is used.
    mainLayer->setScale(
        std::min(0.93f * GameUtils::fitToWinWidthScale(mainLayer), 0.75f * GameUtils::fitToWinHeightScale(mainLayer)));
}

void BusinessPopup::refresh()
{
    pointAtCloseButtonIfAsked();
    updateItemsLayer();
    updateWorkersLayer();
    showStockAndSellHints();
}

void BusinessPopup::updateItemsLayer()
{
    itemsLayer->removeAllChildren();
    // The size so far, whose width is also the place of the next cell. Two cells of width 100
    // stand at 0 and 105 and leave a width of 210, with the last gap counted in.
    Size row;
    for (int index = 0; index < std::ssize(business->getItems()); ++index) {
        const auto cell = StockAndSellCell::create(business->getItems()[index], getMenuPriority());
        // An item without a cell leaves no hole in the row, and the later ones keep their own
        // index.
        if (!cell)
            continue;
        cell->setIndex(index);
        itemsLayer->add(cell, {row.width, 0});
        row = {row.width + cell->width() + Gap, cell->height()};

        // Each item takes one more worker, but what is on the shelves can still be sold after they have left.
        const bool staffed = index < std::ssize(business->getWorkers());
        // With one worker, only the item at index 0 is staffed. The one at index 2 then shows no
        // details, and its button only while it is Stocked or Selling.
        const bool onShelves = cell->getItemstate() == ItemState::Stocked || cell->getItemstate() == ItemState::Selling;
        cell->getDisplayLayer()->setScale(staffed ? 1 : 0);
        cell->getButton()->setVisible(staffed || onShelves);
    }
    itemsLayer->setContentSize(row);
}

// The jobs fill from the top, and only the first vacancy shows.
void BusinessPopup::updateWorkersLayer()
{
    workersLayer->removeAllChildren();
    const auto& workers = business->getWorkers();
    Size column;
    // The column grows upwards from its bottom edge, so the last job is placed first and job 0
    // ends on top.
    for (int job = Staffing::JobsPerBusiness - 1; job >= 0; --job) {
        const std::string workerKey = job < std::ssize(workers) ? workers[job] : "";
        const auto cell = HireCell::create(getBusinessKey(), workerKey, getMenuPriority());
        workersLayer->add(cell, {0, column.height}, Anchor::BottomLeft);
        // With one worker, job 0 shows the worker and job 1 the vacancy. Later jobs are hidden but
        // still take up their height, so the column keeps its size and the top job its place.
        cell->setVisible(job <= std::ssize(workers));
        column = {cell->width(), column.height + cell->height() + 1};
    }
    workersLayer->setContentSize(column);
}

void BusinessPopup::showStockAndSellHints()
{
    // The goal for the first item goes before the one for the third, and the same choice decides
    // where the hand points. With neither active, the cast gets null and no stocking hint shows.
    const auto firstGoal = activeGoal(RecordId::StockFirstItemGoal);
    if (const auto goal = as<StockItemMission>(firstGoal ? firstGoal : activeGoal(RecordId::StockThirdItemGoal)))
        showStockHint(*goal, firstGoal ? FirstItemX : ThirdItemX);

    const auto sellGoal = as<SellItemMission>(activeGoal(RecordId::SellItemGoal));
    const auto item = sellGoal ? itemOf(*sellGoal) : nullptr;
    if (item && item->getState() == ItemState::Stocked && sellGoal->getState() == GoalState::NotMet)
        pointAtItemButton(FirstItemX, "Now that you have stocked the item, sell it to customers.");
}

Ref<StockableItem> BusinessPopup::itemOf(const ItemMission& goal) const
{
    const bool soldHere = std::ranges::count(business->getItems(), goal.getItemKey()) > 0;
    return soldHere ? ItemManager::sharedManager().itemForKey(goal.getItemKey()) : nullptr;
}

// Has two stages: a goal not yet met points at the item's button, and a running one, once the item
// is stocking, leaves the panel for the icon on the map.
void BusinessPopup::showStockHint(const ItemMission& goal, float pointerX)
{
    const auto item = itemOf(goal);
    if (!item)
        return;
    const ItemState state = item->getState();
    if (goal.getState() == GoalState::NotMet && (state == ItemState::CanStock || state == ItemState::Stocked))
        pointAtItemButton(pointerX, "All shops have 3 unique items. Tap to begin stocking.");
    else if (goal.getState() == GoalState::Running && state == ItemState::Stocking)
        leadToStockingIcon();
}

void BusinessPopup::pointAtItemButton(float x, std::string_view text) const
{
    auto& hints = HintsLayer::sharedLayer();
    // Measured from the middle of the screen: half the row's height down, then 50 up. On a screen
    // 320 high with a row of 160, that is 160 - 80 + 50 = 130. The negative scale turns the hand
    // upside down.
    hints.showPointer({x, screenHeight() / 2 - itemsLayer->height() / 2 + 50}, 135, text)->setScaleY(-1);
    // In its usual place the text would lie across the very button that it speaks of.
    hints.getLabel()->setY(screenHeight() - 67);
}

void BusinessPopup::leadToStockingIcon() const
{
    const auto view = as<BusinessView>(business->getView());
    // The panel goes even when the business has no view to lead to.
    HUD::commonHUD().closeAllOverlays();
    if (!view)
        return;
    Region* region = WorldLayer::sharedWorldLayer().getCurrentRegion();
    // Brings the middle of the building to the middle of the screen. A view at 1000 that is 200
    // wide, on a screen of 480, gives 1000 - 240 + 100 = 860, and 860 + 240 is its centre at 1100.
    region->scrollTo(view->getX() - screenWidth() / 2 + view->width() / 2, true);

    const auto& icon = view->getStockingIcon();
    HintsLayer::sharedLayer()
        .showNodePointer(icon, {icon->width(), icon->height()}, 135, "Tap the icon to instantly stock this item.")
        ->setScaleY(-1);
}

} // namespace aror
