#pragma once

#include "Prelude.h"

namespace aror {

class AnimationNode;

// A dialogue over the dimmed world, with the speaker's large portrait beside the speech box. It is shown through
// HUD::showDialog, and every touch brings the next line. After the last it calls its end operation and posts
// "didfinishdialog".
class CharacterDialogOverlay : public Layer {
public:
    // `lines` is an array of line records.
    static Ref<CharacterDialogOverlay> create(const Value& lines);
    void init(const Value& lines);

    // Whether the first speaker waves and is heard; true at first.
    void setPlaySound(bool plays) { playSound = plays; }
    void setOnEnd(Callback callback) { onEnd = std::move(callback); }

    void nextDialog();
    // Show one more character of the current line, or all of it.
    void updateText();
    void updateTextInstantly();
    // True from the moment its end operation starts.
    bool hasFinished() const { return finished; }
    const Ref<AnimationNode>& getPortrait() const { return portrait; }

private:
    void addSpeechBox();
    void showLine(const Value& line);
    void takeSide(bool left);
    void showPortrait(const std::string& speaker, const std::string& mood);
    bool playVoice(const std::string& speaker);
    void finish();

    Value lines;
    int lineIndex = 0;
    std::u32string lineText;
    std::size_t typedCount = 0;
    Ref<Layer> container;
    Ref<Sprite> speechBox;
    Ref<Sprite> arrow;
    Ref<Label> continueLabel;
    Ref<Label> textLabel;
    Ref<AnimationNode> portrait;
    std::string lastSpeaker;
    bool speakerOnLeft = true;
    bool typing = false;
    bool playSound = true;
    bool finished = false;
    Callback onEnd;
};

} // namespace aror
