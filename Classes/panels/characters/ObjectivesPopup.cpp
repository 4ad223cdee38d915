/*
 * Shows the current objectives in a list whose rows and row count both read currentObjectives,
 * which reload replaces just before the table is told. A refresh hides the popup when no objective
 * is left, while collecting from a row only reloads the list.
 */
#include "panels/characters/ObjectivesPopup.h"

#include "missions/ObjectivesManager.h"
#include "panels/characters/ObjectivesCell.h"
#include "ui/ControlsManager.h"

namespace aror {

void ObjectivesPopup::init()
{
    UIOverlay::init(OverlaySize::List);
    widenFrame(ObjectivesCell::RowSize.width + 36);
    setTitleMessage("Objectives");
    table = addList<ObjectivesCell>(
        {screenCentre() - Point{240, 140}, {ObjectivesCell::RowSize.width, 250}}, ObjectivesCell::RowSize,
        [this] { return static_cast<int>(currentObjectives.size()); },
        [this](ObjectivesCell& cell, int row) {
            cell.setObjective(currentObjectives[row]);
            cell.setCleanupCallback(weakCall(this, &ObjectivesPopup::cleanupCell));
        });
    // Comes after the table is made, because reload uses it and measures its content to decide
    // whether it may scroll.
    reload();
    ControlsManager::defaultManager().registerControl(crossButton, "cid-objectivespopup-close");
}

void ObjectivesPopup::reload()
{
    currentObjectives = ObjectivesManager::sharedManager().getCurrentObjectives();
    table->reloadData();
    // The list stands still as long as all of it can be seen.
    table->setTouchEnabled(table->getScrollSize().height > table->height());
}

void ObjectivesPopup::refresh()
{
    reload();
    if (currentObjectives.empty())
        hide();
}

void ObjectivesPopup::cleanupCell()
{
    reload();
}

} // namespace aror
