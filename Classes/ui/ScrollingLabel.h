#pragma once

#include "Prelude.h"

namespace aror {

// One line of text in a box of fixed width. As a marquee it loops, with pauses, when the text is too long; as a ticker
// it passes through the box twice over and stops. It moves one point a frame.
class ScrollingLabel : public Node {
public:
    static Ref<ScrollingLabel> create(std::string_view text, std::string_view font, float width, bool isTicker);
    void init(std::string_view text, std::string_view font, float width, bool isTicker);

    void restartScrolling();
    void stopScrolling();
    // The copies keep their places until the next pass.
    void updateText(std::string_view text);
    const Ref<Label>& getLabel() const { return label; }

    // A pass has been set up; a ticker's pass has ended.
    Callback onStart;
    Callback onEnd;

private:
    void setupScroll();
    void beingScrolling();
    void scroll();

    Ref<Label> label;
    Ref<Label> label2;
    Point restPosition;
    bool isTicker = false;
};

} // namespace aror
