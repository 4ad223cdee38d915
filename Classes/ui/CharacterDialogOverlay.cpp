/*
 * Steps through a list of line records, one for each call of nextDialog. showLine picks the side,
 * the portrait and the text, and updateTextInstantly moves lineIndex on once the line is shown in
 * full. When no lines are left, finish brings back the HUD, runs the end operation and posts the
 * event.
 */
#include "ui/CharacterDialogOverlay.h"

#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "characters/CharacterMasterController.h"
#include "characters/OwnerView.h"
#include "core/Events.h"
#include "map/AnimationNode.h"
#include "platform/CDXAudioManager.h"
#include "ui/DialogueText.h"
#include "ui/HUD.h"
#include "ui/Style.h"

namespace aror {

namespace {

constexpr float BoxScale = 1.2f;
constexpr float PortraitScale = 3;

} // namespace

Ref<CharacterDialogOverlay> CharacterDialogOverlay::create(const Value& lines)
{
    return make<CharacterDialogOverlay>(lines);
}

void CharacterDialogOverlay::init(const Value& records)
{
    lines = records;
    container = add(Layer::create());
    container->add(ColorLayer::create(Color::Black.withAlpha(150)));
    addSpeechBox();
    continueLabel = container->add(subtitleText("Tap to continue..."));

    const Size area{speechBox->width() * BoxScale - 46, speechBox->height() * BoxScale - 8};
    // Added to the overlay and not to the speech box, whose negative scale would mirror the text.
    textLabel = add(bodyText("", 18, TextColor::Body, area, Align::Left), {0, 60 + area.height}, Anchor::TopLeft);
    takeSide(true);
}

void CharacterDialogOverlay::addSpeechBox()
{
    speechBox = container->add(Sprite::create("ui-dialogue-box.png"), Point{}, Anchor::BottomLeft);
    speechBox->setFlipX(true);
    // On a narrow screen it would run off the far edge.
    speechBox->stretchTo({std::min(speechBox->width(), (screenWidth() - 103) / BoxScale), speechBox->height()});
    arrow = speechBox->add(Sprite::create("ui-dialogue-box-arrow.png"), speechBox->getContentSize().at({0.5, 0.25}));
    const auto nudge = act::moveBy(0.4, {0, 4});
    arrow->runAction(act::forever(act::sequence({nudge, act::reverse(nudge)})));
}

void CharacterDialogOverlay::takeSide(bool left)
{
    speakerOnLeft = left;
    speechBox->setPosition({left ? 97 : screenWidth() - 95, 60});
    // The box is anchored at its left edge, so a negative scale makes it reach leftwards from the
    // right side of the screen.
    speechBox->setScale(left ? BoxScale : -BoxScale, BoxScale);
    textLabel->setX(speechBox->getX() + (left ? 30 : -speechBox->width() - 50));
    // The arrow is a child of the box, so its world position is right only after the box has been
    // placed and scaled.
    continueLabel->setPosition({arrow->getWorldPosition().x, 20});
}

void CharacterDialogOverlay::nextDialog()
{
    if (finished)
        return;
    if (typing) {
        updateTextInstantly();
        return;
    }
    audio().playEffect("Click.caf");
    if (lineIndex < lines.size())
        showLine(lines.at(lineIndex));
    else
        finish();
}

void CharacterDialogOverlay::showLine(const Value& line)
{
    if (lineIndex == 0)
        HUD::commonHUD().hideHUD();
    const std::string& speaker = line["character"].text();
    // A new speaker's side goes by the line's number, even on the left and odd on the right; one
    // who goes on speaking stays put. This comes before showPortrait, which reads the side.
    if (std::exchange(lastSpeaker, speaker) != speaker)
        takeSide(lineIndex % 2 == 0);
    showPortrait(speaker, line["mood"].text());

    // Decoded first, so that counting characters cannot cut one in the middle of its bytes.
    lineText = decodeUtf8(line["dialog"].text());
    typing = true;
    typedCount = 0;
    updateTextInstantly();
}

void CharacterDialogOverlay::showPortrait(const std::string& speaker, const std::string& mood)
{
    if (portrait)
        portrait->removeFromParent();
    auto& factory = CharacterFactory::defaultFactory();
    portrait = factory.getAnimNodeForCharacter(speaker, 0.27f, true);
    // Without a figure, the line still shows its text.
    if (!container->add(portrait, {speakerOnLeft ? -50 : screenWidth() + 50, -20}))
        return;
    portrait->setScale(speakerOnLeft ? PortraitScale : -PortraitScale, PortraitScale);
    portrait->playAnimation("breathing");
    // The wave needs a voice that was really started, so a speaker without sounds just breathes.
    if (lineIndex == 0 && playSound && playVoice(speaker))
        portrait->playAnimation("waving-1", false);
    factory.setMoodForAnimNode(mood, portrait);
}

bool CharacterDialogOverlay::playVoice(const std::string& speaker)
{
    const auto* controller = CharacterMasterController::sharedController().controllerForCharacterKey(speaker);
    const auto owner = controller ? as<OwnerView>(controller->getViews().get(speaker)) : nullptr;
    if (!owner || owner->getSounds().empty())
        return false;
    audio().stopAllEffects();
    CDXAudioManager::sharedManager().playEffect(owner->getSounds().front());
    return true;
}

void CharacterDialogOverlay::updateText()
{
    textLabel->setText(visibleText(lineText, ++typedCount));
    if (typedCount >= lineText.size())
        updateTextInstantly();
}

void CharacterDialogOverlay::updateTextInstantly()
{
    unschedule(&CharacterDialogOverlay::updateText);
    textLabel->setText(visibleText(lineText));
    // The exchange lets a line count only once, however often this is called.
    if (std::exchange(typing, false))
        ++lineIndex;
}

void CharacterDialogOverlay::finish()
{
    // The end operation may drop the last reference to the overlay, which is still needed for the
    // post below.
    const auto keepAlive = refTo(this);
    finished = true;
    HUD::commonHUD().showHUD();
    // Emptied before the call, so that it cannot run twice.
    if (const auto callback = std::exchange(onEnd, {}))
        callback();
    post(Event::DidFinishDialog, this);
}

} // namespace aror
