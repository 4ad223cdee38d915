#pragma once

#include "Prelude.h"

namespace aror {

class ScrollingLabel;

// The strip along the bottom of the screen in which the elections' news scroll by.
class NewsTicker : public Layer {
public:
    // Taps below this height are the ticker's while it shows.
    static constexpr float TouchHeight = 50;

    void init();

    // Shows the text after `delay`, and `repeat` more times every `interval` seconds.
    void arm(const std::string& text, float interval, int repeat, float delay, Callback onStart, Callback onEnd);
    // Leaves it on screen if it is showing.
    void disarm();
    void setText(const std::string& text);
    void show();

private:
    Ref<ScrollingLabel> label;
};

} // namespace aror
