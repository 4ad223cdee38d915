#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

// Explains the Christmas event in three pictures: elves give candy canes, the tree turns them into elixir, and elixir
// buys what Santa brings.
class ChristmasPopup : public FullScreenPopup {
public:
    static Ref<ChristmasPopup> create() { return make<ChristmasPopup>(); }
    void init();

private:
    void addTitle();
    Ref<Sprite> addPanel(float across, const Value& heading, const Value& text);
    void addArrow(const Node& from, const Node& to, std::string_view currency);

    Ref<Layer> panels;
};

} // namespace aror
