/*
 * Fills one row of a list of workers who could join a business, and hires the one shown.
 * setCharacterModel resets the base cell, draws the worker and keeps the worker's key, which hire
 * passes on together with businessKey.
 */
#include "panels/buildings/BusinessWorkerCell.h"

#include "characters/WorkerModel.h"
#include "map/AnimationNode.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/buildings/MatchingList.h"
#include "ui/ControlsManager.h"
#include "ui/CustomMenu.h"

namespace aror {

void BusinessWorkerCell::reset()
{
    CharacterDetailCell::reset();
    tray->setPosition(MatchingList::RowSize.centre());
    tray->stretchTo({476, 82});
    title->place({84, 67}, Anchor::Left);
    subtitleLabel->setVisible(false);
    menu->setPosition({});
}

// The worker must not be null: unlike BusinessHireCell, this row has no form for a vacancy.
void BusinessWorkerCell::setCharacterModel(const Ref<WorkerModel>& worker, int index)
{
    // Comes first, as it gives the title its place and puts the menu at the origin, from which the
    // button below is measured.
    reset();
    workerKey = worker->getModelKey();
    title->setText(worker->getCharacterName());
    title->shrinkToWidth(195);
    addPictureWindow(*contentLayer, {43, 34}, nullptr);
    contentLayer->add(workerFigure(worker, 0.8f, randomGreeting()), {15, 5}, 2);
    addSkillLine(*contentLayer, *worker, {87, 48});
    addJobLine(*contentLayer, *worker, {86, 29});
    addDreamJobTray(*contentLayer, *worker, {310, 79});

    const auto button = textButton("HIRE", weakCall(this, &BusinessWorkerCell::hire));
    menu->add(button, MatchingList::RowSize.at(Anchor::Right) - Point{12, 0}, Anchor::Right);
    ControlsManager::defaultManager().registerControl(button, "cid-hirecell-hire", index);
}

void BusinessWorkerCell::hire()
{
    // A copy, as hiring refills the rows.
    Staffing::hire(std::string(workerKey), businessKey);
    // The list closes without asking whether the hire succeeded.
    if (const auto list = getOverlay())
        list->hide();
}

} // namespace aror
