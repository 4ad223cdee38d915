/*
 * Gives derived rows a fresh tray and menu, dropping earlier content, and calls the target from a
 * copy.
 */
#include "panels/characters/MissionTabCell.h"

namespace aror {

void MissionTabCell::reset()
{
    contentLayer->removeAllChildren();
    tray = contentLayer->add(Sprite::create("ui-missions-tab.png"), RowSize.centre());
    menu = contentLayer->add(CustomMenu::create(getMenuPriority()), Point{}, 5);
}

void MissionTabCell::callTarget() const
{
    if (const auto callback = target)
        callback();
}

} // namespace aror
