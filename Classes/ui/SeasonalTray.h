#pragma once

#include "Prelude.h"

namespace aror {

// The Christmas tray in the bottom left corner: the event's button, and the elixir, candy canes and elves.
class SeasonalTray : public Layer {
public:
    static constexpr Point ElixirPlace{76, 27};
    static constexpr Point CandyPlace{134, 27};

    void init();
    void refresh();

private:
    Ref<Label> addCounter(std::string_view picture, Point place);

    Ref<Label> potionsLabel;
    Ref<Label> candyBarsLabel;
    Ref<Label> elvesLabel;
};

} // namespace aror
