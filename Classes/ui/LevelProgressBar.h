#pragma once

#include "Prelude.h"

namespace aror {

// The experience bar: a picture that slides into its chamber from the left.
class LevelProgressBar : public Node {
public:
    static Ref<LevelProgressBar> create();
    void init();

    // Held between 0 and 1.
    void setProgress(float fraction);
    float getProgress() const { return progress; }

private:
    Ref<Sprite> bar;
    float progress = 0;
};

} // namespace aror
