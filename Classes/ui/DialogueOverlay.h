#pragma once

#include "Prelude.h"

namespace aror {

class DialogueBox;

// Plays a dialogue in speech boxes at the top of the screen, ahead of every popup. A touch completes the line being
// typed or brings the next. After the last it shows the HUD again, calls `onEnd` and removes itself.
class DialogueOverlay : public Layer {
public:
    static constexpr int ZOrder = 100;

    // `lines` is an array of line records.
    static Ref<DialogueOverlay> create(const Value& lines, Callback onEnd);
    void init(const Value& lines, Callback onEnd);

    void show() { nextDialog(); }
    void nextDialog();

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override;

private:
    void showLine(const Value& line);
    void finish();

    Value lines;
    int lineIndex = 0;
    Ref<DialogueBox> box;
    Callback onEnd;
};

} // namespace aror
