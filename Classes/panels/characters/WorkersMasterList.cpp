/*
 * Keeps the workers behind a table, with an optional rent row on top. readRows settles both,
 * rowCount and workerInRow turn them into table rows, and the table asks for those through
 * callbacks. init and refresh therefore call readRows before the table is built or reloaded.
 */
#include "panels/characters/WorkersMasterList.h"

#include "characters/CharacterMasterController.h"
#include "core/User.h"
#include "panels/characters/WorkerMasterCell.h"
#include "ui/ControlsManager.h"
#include "ui/HintsLayer.h"

namespace aror {

Ref<WorkersMasterList> WorkersMasterList::create(const std::string& businessKey)
{
    return make<WorkersMasterList>(businessKey);
}

void WorkersMasterList::init(const std::string& key)
{
    FullScreenPopup::init();
    // readRows selects the workers by this key, so it must be set first.
    businessKey = key;
    setTitleMessage("Workers");
    readRows();
    table = addList<WorkerMasterCell>(
        frameUnderMessage({WorkerMasterCell::RowSize.width, 250}), WorkerMasterCell::RowSize,
        [this] { return rowCount(); },
        [this](WorkerMasterCell& cell, int row) {
            cell.setCharacterModel(workerInRow(row), row);
            cell.setBusinessKey(businessKey);
        });
    ControlsManager::defaultManager().registerControl(crossButton, "cid-hirepopup-close");
}

void WorkersMasterList::readRows()
{
    const auto& people = CharacterMasterController::sharedController();
    auto workers = people.getAllValidWorkers(businessKey);
    // Rows must not jump about under the player's finger: those already listed keep their order, newcomers go last.
    std::ranges::stable_sort(workers, {}, [this](const auto& worker) { return std::ranges::find(allWorkers, worker); });
    // Replaced only now, since the sort looks up positions in the old list. With A, B, C listed
    // and C, D, A read, the result is A, C, D. Newcomers compare equal and keep the order they
    // came in.
    allWorkers = std::move(workers);

    const User& user = User::defaultUser();
    hasRentRow = people.getAllUnemployedWorkers().empty() && user.getLevel() >= user.getRentingLevel();
}

Ref<WorkerModel> WorkersMasterList::workerInRow(int row) const
{
    // With a rent row, row 0 gives -1 and so null, and row 1 gives the first worker.
    const int index = hasRentRow ? row - 1 : row;
    return index < 0 ? nullptr : allWorkers[index];
}

void WorkersMasterList::hideclose()
{
    HintsLayer::sharedLayer().resetPointer();
    FullScreenPopup::hideclose();
}

void WorkersMasterList::refresh()
{
    readRows();
    table->reloadData();
    if (rowCount() == 0)
        hide();
}

} // namespace aror
