#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class ChristmasTreeModel;

// The tree's elixir and decorations.
class ChristmasTreePopup : public UIOverlay {
public:
    static Ref<ChristmasTreePopup> create(const Ref<ChristmasTreeModel>& tree);
};

} // namespace aror
