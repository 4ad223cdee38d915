/*
 * Builds a popup about one owner from the mission and jobs read in init. addTables makes a list
 * for each, and addColumn stacks those lists with their headings in a scroll view, so the calls
 * must keep that order. A mission row's target is hide, which lets the popup come back, while a
 * job row's target closes it for good.
 */
#include "panels/characters/OwnerPopup.h"

#include "characters/CharacterMasterController.h"
#include "characters/ListActionManager.h"
#include "characters/OwnerModel.h"
#include "panels/characters/OwnerJobCell.h"
#include "panels/characters/OwnerMissionCell.h"

namespace aror {

namespace {

constexpr Size RowSize = MissionTabCell::RowSize;

// The frame is exactly as tall as its rows, so 0 rows give a list that takes no room in the
// column.
Rect frameForRows(int rows)
{
    return {{}, {RowSize.width, RowSize.height * static_cast<float>(rows)}};
}

} // namespace

Ref<OwnerPopup> OwnerPopup::create(const std::string& ownerKey)
{
    return make<OwnerPopup>(ownerKey);
}

bool OwnerPopup::init(const std::string& ownerKey)
{
    const auto owner = CharacterMasterController::sharedController().getOwnerForKey(ownerKey);
    if (!owner) {
        logWarning("There is no owner {} to show", ownerKey);
        return false;
    }
    FullScreenPopup::init();
    currentMission = owner->getCurrentMission();
    jobs = ListActionManager::sharedManager().unlockedActionsForCharacter(ownerKey);
    setTitleMessage(owner->getCharacterName());
    messageLabel->setText(owner->getBlurb());
    addFigure(ownerKey, "breathing", hostPosition(), HostScale);
    addTables();
    addColumn();
    return true;
}

void OwnerPopup::addTables()
{
    // The count is 0 without a mission, so the row callback is not asked to set up a null one.
    const int missionCount = currentMission ? 1 : 0;
    missionsTable = addList<OwnerMissionCell>(
        frameForRows(missionCount), RowSize, [missionCount] { return missionCount; },
        [this](OwnerMissionCell& cell, int) {
            cell.setupView(currentMission);
            cell.setTarget(weakCall(this, &OwnerPopup::hide));
        });

    const int jobCount = static_cast<int>(jobs.size());
    jobsTable = addList<OwnerJobCell>(
        frameForRows(jobCount), RowSize, [jobCount] { return jobCount; },
        [this](OwnerJobCell& cell, int row) {
            cell.setupView(jobs[row]);
            cell.setTarget(weakCall(this, &OwnerPopup::hideJobOverlay));
        });

    // The column scrolls for both.
    missionsTable->setTouchEnabled(false);
    jobsTable->setTouchEnabled(false);
}

void OwnerPopup::addColumn()
{
    const Rect frame = frameUnderMessage({RowSize.width, 0.7 * screenHeight()});
    const auto column =
        container->add(ScrollView::create(frame.size, Direction::Vertical, getMenuPriority()), frame.origin);

    std::vector<Ref<Node>> bottomUp{jobsTable, subtitleText(jobs.empty() ? "No Jobs Available" : "Jobs"),
                                    missionsTable};
    if (currentMission)
        bottomUp.push_back(subtitleText("Missions"));
    // y is both the next part's place and the height so far: parts 200, 20 and 85 high go in at 0,
    // 200 and 220, and the column ends up 305 tall.
    float y = 0;
    for (const auto& part : bottomUp)
        y += column->add(part, {0, y})->height();
    column->setScrollSize({RowSize.width, y});
    // The missions were added last and so sit at the top, which is where the column opens.
    column->setOffset(column->getMinOffset());
}

void OwnerPopup::refresh()
{
    missionsTable->reloadData();
    jobsTable->reloadData();
}

} // namespace aror
