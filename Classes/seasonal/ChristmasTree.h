#pragma once

#include "buildings/BuildingView.h"

namespace aror {

class ChristmasTreeDecoration;

// The Christmas tree on the map, with the decorations bought for it and the elixir that waits above it.
class ChristmasTree : public BuildingView {
public:
    static Ref<ChristmasTree> create(const Value& entry, const std::string& id)
    {
        return make<ChristmasTree>(entry, id);
    }

    bool selected() override;
    void showRevealDialog() override;
    void showChristmasPopup();
    void addDecoration(const ChristmasTreeDecoration& decoration, bool animate);

    // There is never more than one elixir icon: one that waits already takes the new amount.
    void showElixirIcon(int amount);
    bool hasElixirIcon() const;
    // For elixir that was collected elsewhere. Other rewards keep waiting.
    void removeElixirIcon();
    void elixirsCollected();
};

} // namespace aror
