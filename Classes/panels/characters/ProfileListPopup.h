#pragma once

#include "panels/characters/CharacterPopup.h"

namespace aror {

// The framed list under a character's figure and blurb.
class ProfileListPopup : public CharacterPopup {
public:
    static constexpr Size RowSize{435, 117.6};

    // False for no character.
    bool init(const Ref<CharacterModel>& model);
    void refresh() override { table->reloadData(); }

protected:
    static Rect listFrame() { return {screenCentre() - Point{217.5, 156}, {RowSize.width, 182}}; }

    Ref<TableView> table;
};

} // namespace aror
