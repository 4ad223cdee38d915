/*
 * Steps through its line records, with one speech box at a time. lineIndex points at the next
 * record, not the one on screen, and show is simply the first nextDialog, so an empty list ends at
 * once. When the records run out, finish cleans up and reports.
 */
#include "ui/DialogueOverlay.h"

#include "characters/CharacterFactory.h"
#include "core/TouchPriorities.h"
#include "map/AnimationNode.h"
#include "ui/DialogueBox.h"
#include "ui/HUD.h"
#include "ui/Style.h"

namespace aror {

namespace {

// Gives null when the factory has no figure for the character; the box then shows an empty window.
Ref<AnimationNode> portraitFor(const Value& line)
{
    auto& factory = CharacterFactory::defaultFactory();
    auto portrait = factory.getAnimNodeForCharacter(line["character"].text(), FigureScale);
    if (portrait) {
        const std::string& mood = line["mood"].text();
        // DialogueBox later sets the horizontal scale to 1.5 or -1.5 to turn the figure, so this
        // value has to match to keep its proportions.
        portrait->setScale(1.5f);
        // A skeleton has no size of its own to be centred by.
        if (portrait->getSkeleton())
            portrait->setContentSize({60, 80});
        portrait->setAnchor(Anchor::Centre);
        portrait->playAnimation("breathing");
        factory.setMoodForAnimNode(mood.empty() ? "happy" : mood, portrait);
    }
    return portrait;
}

} // namespace

Ref<DialogueOverlay> DialogueOverlay::create(const Value& lines, Callback onEnd)
{
    return make<DialogueOverlay>(lines, std::move(onEnd));
}

void DialogueOverlay::init(const Value& records, Callback callback)
{
    lines = records;
    onEnd = std::move(callback);
    listenForTouches(Priority::DialogueOverlay);
}

void DialogueOverlay::onTouchEnded(const Touch&)
{
    if (box && box->getAnimating())
        box->showInstant();
    else
        nextDialog();
}

void DialogueOverlay::nextDialog()
{
    removeAllChildren();
    if (lineIndex < lines.size())
        showLine(lines.at(lineIndex++));
    else
        finish();
}

void DialogueOverlay::showLine(const Value& line)
{
    box = DialogueBox::create(line["dialog"].text(), portraitFor(line), line["left"].toBool(), true);
    add(box, {screenWidth() / 2, screenHeight() - 60});
}

void DialogueOverlay::finish()
{
    // The callback may take this overlay off the screen, as the HUD's does; the reference keeps it
    // alive until the last line.
    const auto keepAlive = refTo(this);
    box = nullptr;
    // The trays return before the callback runs, so that a callback which hides them again has the
    // last word.
    HUD::commonHUD().restoreTrays();
    if (const auto callback = std::exchange(onEnd, {}))
        callback();
    removeFromParent();
}

} // namespace aror
