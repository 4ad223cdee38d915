#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// The treasure page's packs and deals as a short list.
class InAppPurchasePopup : public UIOverlay {
public:
    static Ref<InAppPurchasePopup> create() { return make<InAppPurchasePopup>(); }
    void init();

    void refresh() override { table->reloadData(); }

private:
    Ref<TableView> table;
};

} // namespace aror
