#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// Shows a part of a picture that grows with a percentage. It starts empty, and fills from left to right.
class ProgressBar : public Sprite {
public:
    static Ref<ProgressBar> create(std::string_view picture);

    float getPercentage() const { return percentage; }
    // Held between 0 and 100.
    void setPercentage(float value);
    // The point, in fractions of the picture, that the shown part grows from.
    void setMidpoint(Point point) { midpoint = point; }
    // How much of each axis follows the percentage: 1 all of it, 0 none.
    void setChangeRate(Point rate) { changeRate = rate; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    float percentage = 0;
    Point midpoint = Anchor::Left;
    Point changeRate{1, 0};
};

} // namespace engine
