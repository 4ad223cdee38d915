/*
 * Sets up the frame and the first row count before the table exists, and on refresh reads the rows
 * before reloading, so count and contents agree.
 */
#include "panels/buildings/MatchingList.h"

#include "ui/ControlsManager.h"
#include "ui/HUDButton.h"

namespace aror {

void MatchingList::prepare(std::string_view title)
{
    UIOverlay::init(OverlaySize::List);
    widenFrame(RowSize.width + 30);
    setTitleMessage(title);
    rowCount = readRows();
    ControlsManager::defaultManager().registerControl(crossButton, "cid-hirepopup-close");
}

void MatchingList::refresh()
{
    rowCount = readRows();
    table->reloadData();
    if (rowCount == 0)
        hide();
}

} // namespace aror
