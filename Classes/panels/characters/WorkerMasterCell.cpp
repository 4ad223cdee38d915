/*
 * Fills one row of the workers list and carries out its button. setCharacterModel rebuilds the
 * row, then shows either a worker with Hire or Fire, or the offer to rent a room. The presses work
 * from workerKey and businessKey, not from a stored model. Renting goes in steps: find a vacancy,
 * close the overlays, block touches, bring the residence into view and, a second later, let
 * rentCallback open its popup.
 */
#include "panels/characters/WorkerMasterCell.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/BuildingModel.h"
#include "characters/WorkerModel.h"
#include "core/User.h"
#include "map/AnimationNode.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/buildings/ResidentsPopup.h"
#include "ui/ControlsManager.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/UIOverlay.h"

namespace aror {

namespace {

constexpr float MidHeight = WorkerMasterCell::RowSize.height / 2;
// Pure red is too dim on the dark row.
constexpr Color LightRed{255, 115, 105};

} // namespace

// Rows are reused, so the old content goes first. The tray, title and menu made here are needed by
// the methods that fill the row.
void WorkerMasterCell::reset()
{
    contentLayer->removeAllChildren();
    tray = contentLayer->add(Sprite::create("ui-hire-tab.png"), {0, MidHeight}, Anchor::Left);
    title = contentLayer->add(subtitleText(""), Point{}, Anchor::Left);
    menu = contentLayer->add(CustomMenu::create(getMenuPriority()), Point{}, 1);
}

// The list calls setBusinessKey after this, so nothing here may read businessKey: it could be left
// from the row's last use. `index` counts the rent row too, so the first worker under it has 1.
void WorkerMasterCell::setCharacterModel(const Ref<WorkerModel>& worker, int index)
{
    reset();
    if (!worker)
        return showRentOffer();
    workerKey = worker->getModelKey();
    contentLayer->add(Sprite::create("ui-hire-tab-imagewin.png"), {0, MidHeight}, Anchor::Left);
    thumbnail = contentLayer->add(workerFigure(worker, -1, randomGreeting()), {80, 3}, Anchor::Centre);
    addDetails(*worker);
    addJobButton(*worker, index);
    addDreamJob(*worker);
}

void WorkerMasterCell::showRentOffer()
{
    title->setText("Hire a new resident by renting a room");
    title->setWrapWidth(0.75f * tray->width());
    title->place({12, 76}, Anchor::TopLeft);
    addButton(HUDButton::green("Rent", weakCall(this, &WorkerMasterCell::rent)));
}

void WorkerMasterCell::addDetails(const WorkerModel& worker)
{
    title->setText(worker.getCharacterName());
    title->setPosition({90, 62});
    // The title is anchored at the middle of its left side, so half its height down is its lower
    // edge, where the next line hangs.
    const Point underTitle = title->getPosition() - Point{0, title->height() / 2};
    const auto skills = contentLayer->add(bodyText("Skills:", 14, Color::White), underTitle, Anchor::TopLeft);
    contentLayer->add(subtitleText(std::to_string(worker.getProductivity())),
                      underTitle + Point{skills->width() + 5, 2.5}, Anchor::TopLeft);

    const Point underSkills = underTitle - Point{0, skills->height()};
    if (!worker.isEmployed()) {
        contentLayer->add(bodyText("Unemployed", 14, LightRed), underSkills, Anchor::TopLeft);
        return;
    }
    const auto work = contentLayer->add(bodyText("Works at: ", 14, Color::White), underSkills, Anchor::TopLeft);
    contentLayer->add(popupText(workplaceName(worker)), underSkills + Point{work->width() + 5, 1}, Anchor::TopLeft)
        ->shrinkToWidth(105);
}

void WorkerMasterCell::addJobButton(const WorkerModel& worker, int index)
{
    const bool employed = worker.isEmployed();
    const auto button = employed ? captionedButton("Fire", weakCall(this, &WorkerMasterCell::fire),
                                                   "ui-fire-button.png", Picture::ButtonOverlay)
                                 : HUDButton::green("Hire", weakCall(this, &WorkerMasterCell::hire));
    addButton(button);
    ControlsManager::defaultManager().registerControl(button, "cid-workercell-evict", index);

    // Below the firing level the button is still made and registered, but not shown.
    if (employed && User::defaultUser().getLevel() < User::defaultUser().getFiringLevel())
        button->setVisible(false);
    // The pointer stays until it is reset, which both hire and fire do before they change the
    // staff.
    if (!employed && worker.getIsFirstWorker())
        HintsLayer::sharedLayer().showNodePointer(button, {button->width(), button->height()}, 135)->setScaleY(-1);
}

void WorkerMasterCell::addButton(const Ref<MenuItem>& button)
{
    menu->add(button, {tray->width() - 10, 10}, Anchor::BottomRight);
}

void WorkerMasterCell::addDreamJob(const WorkerModel& worker)
{
    // The picture leaves room for its caption, and the tick for the edge of a narrow screen.
    const auto picture = dreamJobPicture(worker, {70, 64});
    contentLayer->add(picture, {tray->width() + 60, MidHeight + 7});
    const auto caption = contentLayer->add(bodyTitleText("Dream Job"), picture->bottom() - Point{0, 2}, Anchor::Top);
    if (worker.getHasDreamJob())
        contentLayer->add(Sprite::create("ui-worker-masterlist-tick.png"), caption->top() + Point{30, 0},
                          Anchor::Bottom);
}

void WorkerMasterCell::fire()
{
    HintsLayer::sharedLayer().resetPointer();
    // By copy: the refresh hands this row to another worker.
    Staffing::fire(std::string(workerKey));
}

void WorkerMasterCell::hire()
{
    // Without a business there is nowhere to hire into, so the press does nothing.
    if (businessKey.empty())
        return;
    // The popup is looked up before the hire, because the refresh may hand this row to another
    // worker.
    const auto list = getOverlay();
    HintsLayer::sharedLayer().resetPointer();
    Staffing::hire(std::string(workerKey), businessKey);
    if (list)
        list->hide();
}

// With no business the whole city is searched, and the key comes back through the argument.
// Otherwise only the controller that has the business is asked, and the key stays empty if there
// is none.
std::string WorkerMasterCell::findVacancy() const
{
    auto& city = BuildingMasterController::sharedController();
    std::string residenceKey;
    if (businessKey.empty())
        city.controllerWithVacantResidenceSlot(residenceKey);
    else if (const auto* buildings = city.controllerForBuildingKey(businessKey))
        residenceKey = buildings->getResidenceKeyWithVacancy();
    return residenceKey;
}

void WorkerMasterCell::rent()
{
    HUD& hud = HUD::commonHUD();
    const auto residence = findBuilding(findVacancy());
    // With a business but no vacancy the list stays open; in the other cases the overlays close.
    // This row may go with them, so nothing further down reads its members.
    if (residence || businessKey.empty())
        hud.closeAllOverlays();
    if (!residence)
        return;
    // Touches stay blocked while the view moves. rentCallback lifts the block, so it has to run.
    hud.blockAllTouches();
    bringIntoView(residence->getView());
    // The key is copied and the callback is static, so the delayed step doesn't need this row.
    hud.runAction(act::after(1, [key = residence->getModelKey()] { rentCallback(key); }));
}

void WorkerMasterCell::rentCallback(const std::string& residenceKey)
{
    HUD::commonHUD().unblockAllTouches();
    HUD::commonHUD().overlayNeedsDisplay(ResidentsPopup::create(residenceKey));
}

} // namespace aror
