#pragma once

#include "Prelude.h"

namespace aror {

// A speech box with a portrait window, centred on its position. Its text is typed one character a frame; then an arrow
// nudges the player on.
class DialogueBox : public Node {
public:
    // The portrait and `onFinished` may be null.
    static Ref<DialogueBox> create(std::string_view text, const Ref<Node>& portrait, bool left, bool animate,
                                   Callback onFinished = {});
    void init(std::string_view text, const Ref<Node>& portrait, bool left, bool animate, Callback onFinished);

    // Starts typing.
    void type();
    void showInstant();

    bool getAnimating() const { return animating; }
    bool getShowArrow() const { return showArrow; }
    void setShowArrow(bool shows) { showArrow = shows; }

private:
    void addTextBox(float trayWidth, bool left);
    void addPortrait(const Ref<Node>& portrait, float trayWidth, bool left);
    void typeText();
    void finish();

    Ref<Sprite> arrow;
    Ref<Label> textLabel;
    std::u32string text;
    std::size_t typedCount = 0;
    bool animating = false;
    bool showArrow = true;
    Callback onFinished;
};

} // namespace aror
