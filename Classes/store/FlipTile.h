#pragma once

#include "store/StoreBgTile.h"

namespace aror {

// A tile that sells one entry of a document when it is tapped, and has a back that it can turn to.
class FlipTile : public StoreBgTile {
public:
    void activate() override { buy(); }
    void buy() { run(action); }

    // Clears the card but for the button that turns it over.
    void setDescription();

private:
    Ref<Sprite> addFace(int tag);
    // The two halves of the turn.
    void flipAction();
    void flipAction2();
};

} // namespace aror
