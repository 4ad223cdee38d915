/*
 * Shows a celebrating worker with either a welcome or thanks for a tip. init builds the figure
 * before it chooses the text, because showWelcome switches the figure's animation. The figure
 * reports finished animations to animNodeFinishedAnimation, which settles it into breathing.
 */
#include "panels/characters/WorkerRentAlert.h"

#include "buildings/ResidenceModel.h"
#include "characters/WorkerModel.h"
#include "core/User.h"
#include "panels/PanelParts.h"
#include "ui/ControlsManager.h"
#include "ui/HintsLayer.h"

namespace aror {

Ref<WorkerRentAlert> WorkerRentAlert::create(const Ref<WorkerModel>& worker, const Ref<BuildingModel>& building)
{
    return make<WorkerRentAlert>(worker, building);
}

bool WorkerRentAlert::init(const Ref<WorkerModel>& worker, const Ref<BuildingModel>& building)
{
    if (!worker)
        return false;
    UIOverlay::init(OverlaySize::Alert);
    setSoundFx("ResidentMoveIn.caf");
    figure = container->add(workerFigure(worker, -1.8f, "celebrate"), titleLabel->getPosition() + Point{50, -145});
    figure->setDelegate(refTo(this));

    // The welcome needs both a residence and a worker who is housed. A null building fails the
    // cast, so it is not dereferenced and leads to the thanks.
    if (as<ResidenceModel>(building) && worker->isHoused())
        showWelcome(*worker, *building);
    else
        showThanks(*worker);
    messageLabel->setPosition(titleLabel->getPosition() - Point{0, 149});
    messageLabel->setFontSize(16);
    // Fitting comes last, as the width depends on the text and font size set above.
    messageLabel->shrinkToWidth(270);

    ControlsManager::defaultManager().registerControl(crossButton, "cid-rentpopup-close");
    if (User::defaultUser().getLevel() <= 1)
        HintsLayer::sharedLayer().showNodePointer(crossButton, {60, 45}, 135)->setScaleY(-1);
    return true;
}

void WorkerRentAlert::showWelcome(const WorkerModel& worker, const BuildingModel& residence)
{
    setTitleMessage(fmt::format("Welcome {}", worker.getCharacterName()));
    container->add(Sprite::create("luggage-01.png"), titleLabel->getPosition() + Point{70, -100})->setScale(0.85f);
    figure->playAnimation("gum");
    messageLabel->setText(fmt::format("{} has moved into\n{}", worker.getCharacterName(), residence.getBuildingName()));
}

void WorkerRentAlert::showThanks(const WorkerModel& worker)
{
    setTitleMessage("\"Thank You!\"");
    messageLabel->setText(fmt::format("{} tipped you some coins", worker.getCharacterName()));
}

void WorkerRentAlert::animNodeFinishedAnimation(const std::string& name)
{
    // The name is tested first, so only a matching animation is counted. The count goes 1, 2, 3
    // for celebrate before the switch, while gum switches after its first run. breathing matches
    // neither and is left alone.
    if ((name == "celebrate" && ++animationRuns == 3) || (name == "gum" && ++animationRuns == 1))
        figure->playAnimation("breathing");
}

} // namespace aror
