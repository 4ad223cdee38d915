#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class Objective;

// The player's current objectives. It closes when a refresh finds none left.
class ObjectivesPopup : public UIOverlay {
public:
    static Ref<ObjectivesPopup> create() { return make<ObjectivesPopup>(); }
    void init();

    void refresh() override;
    // A row's objective was collected.
    void cleanupCell();

    const std::vector<Ref<Objective>>& getCurrentObjectives() const { return currentObjectives; }

private:
    void reload();

    // As of the last reload, so that the table and its rows always agree.
    std::vector<Ref<Objective>> currentObjectives;
    Ref<TableView> table;
};

} // namespace aror
