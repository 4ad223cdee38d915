/*
 * Lays out a tray, a speech bubble and a portrait window, then reveals the text through
 * visibleText. With animation, type schedules typeText, which shows one character more on each
 * call; showInstant shows everything at once. Both ways end in finish, which stops the typing,
 * brings in the arrow and hands over the callback.
 */
#include "ui/DialogueBox.h"

#include "ui/DialogueText.h"
#include "ui/Style.h"

namespace aror {

Ref<DialogueBox> DialogueBox::create(std::string_view text, const Ref<Node>& portrait, bool left, bool animate,
                                     Callback onFinished)
{
    return make<DialogueBox>(text, portrait, left, animate, std::move(onFinished));
}

void DialogueBox::init(std::string_view spoken, const Ref<Node>& portrait, bool left, bool animate, Callback callback)
{
    // Decoded so that the typed count means characters, not bytes; otherwise an accented letter
    // could be cut in half.
    text = decodeUtf8(spoken);
    const float trayWidth = add(Sprite::create("ui-dialogue-main-tray.png"))->width();
    addTextBox(trayWidth, left);
    addPortrait(portrait, trayWidth, left);

    animating = animate;
    if (animate)
        type();
    else
        showInstant();
    // A box that starts out complete keeps this for a later type().
    onFinished = std::move(callback);
}

void DialogueBox::addTextBox(float trayWidth, bool left)
{
    const auto box = add(Sprite::create("ui-dialogue-box.png"), 1);
    // With a tray of 400 and a bubble of 300, the offset is 40: to the right when the speaker is
    // on the left, else to the left. The portrait window takes the opposite side.
    box->setX(((trayWidth - box->width()) / 2 - 10) * (left ? 1.f : -1.f));
    box->setFlipX(left);

    arrow = Sprite::create("ui-dialogue-box-arrow-new.png");
    box->add(arrow, {box->width() - (left ? 13 : 26), 18}, Anchor::Bottom);
    arrow->setRotation(-90);
    arrow->setVisible(false);

    // The bubble's tail takes up part of its width.
    textLabel = bodyText("", 17, TextColor::Body, {box->width() - 40, box->height() * 0.9}, Align::Left);
    box->add(textLabel, {left ? 30 : 10, box->height() - 2}, Anchor::TopLeft);
}

void DialogueBox::addPortrait(const Ref<Node>& portrait, float trayWidth, bool left)
{
    const auto window = add(Sprite::create("ui-dialogue-imagewin-new.png"));
    window->setX(((trayWidth - window->width()) / 2 + 20) * (left ? -1.f : 1.f));
    window->setFlipX(left);
    // Without a portrait the window stays, but its shine is left out.
    if (!add(portrait, window->getPosition() + Point{0, 4}))
        return;
    // A negative scale mirrors the figure. This overwrites the horizontal scale that the portrait
    // came with.
    portrait->setScaleX(left ? -1.5f : 1.5f);
    add(Sprite::create("ui-dialogue-imagewin-shine-new.png"), window->getPosition() + Point{0, 27});
}

void DialogueBox::type()
{
    schedule(&DialogueBox::typeText);
}

void DialogueBox::typeText()
{
    // The count covers the whole text, including break marks and whatever follows "~". An empty
    // text finishes on the first call.
    textLabel->setText(visibleText(text, ++typedCount));
    if (typedCount >= text.size())
        finish();
}

void DialogueBox::showInstant()
{
    textLabel->setText(visibleText(text));
    finish();
}

void DialogueBox::finish()
{
    unschedule(&DialogueBox::typeText);
    animating = false;
    // finish can run again through showInstant; the visibility check keeps a second endless nudge
    // from being added to the arrow.
    if (showArrow && !arrow->isVisible()) {
        arrow->setVisible(true);
        arrow->runAction(act::forever(act::sequence({act::moveBy(0.4, {-1.5, 0}), act::moveBy(0.4, {1.5, 0})})));
    }
    // Emptied before the call, so the callback runs once even if it leads back here.
    if (const auto callback = std::exchange(onFinished, {}))
        callback();
}

} // namespace aror
