#pragma once

#include "ui/UIOverlayCell.h"

namespace aror {

// The dark row of the full-screen lists of missions, goals and jobs, with one button in its lower right corner.
class MissionTabCell : public UIOverlayCell {
public:
    static constexpr Size RowSize{360, 90};

    void reset() override;
    // What clears the screen when the row's button has sent the player elsewhere.
    void setTarget(Callback callback) { target = std::move(callback); }

protected:
    static constexpr Point ButtonPlace{315, 25};

    void callTarget() const;

private:
    Callback target;
};

} // namespace aror
