#pragma once

#include "Prelude.h"

namespace aror {

// A building's description on a card of its own, which wipes in from its right edge and out again.
class StoreBuildingInfoTab : public Node {
public:
    // `building` is an entry of the "buildings" document.
    static Ref<StoreBuildingInfoTab> create(const Value& building) { return make<StoreBuildingInfoTab>(building); }
    void init(const Value& building);

    void show();
    void hide();

    std::optional<Rect> getClipRect() const override;

private:
    void showUpdate(float dt);
    void hideUpdate(float dt);

    // How much of the card, from its left edge, is cut off.
    float revealOffset = 0;
};

} // namespace aror
