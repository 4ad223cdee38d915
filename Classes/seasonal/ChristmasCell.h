#pragma once

#include "seasonal/TreeCell.h"

namespace aror {

class ChristmasTreeDecoration;

// A decoration in the tree's popup, with its price and what it adds to the elixir's flow.
class ChristmasCell : public TreeCell {
public:
    void reset() override;
    // `buy` is the action of the button, which is disabled once the decoration is bought.
    void setupView(const ChristmasTreeDecoration& decoration, Callback buy);
};

} // namespace aror
