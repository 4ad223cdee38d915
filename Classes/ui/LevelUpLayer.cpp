/*
 * Plays the level-up celebration as a timed chain of steps. show() schedules the first nextStep(),
 * which runs one step from its table and uses the seconds that step returns to schedule the next.
 * Later steps place themselves by nodes that earlier ones stored, such as rewardRow and
 * unlockedLabel, so the table's order matters. The coins and gems are paid on closing, not when
 * their slots appear, and the dialogue hangs on the on-close callback.
 */
#include "ui/LevelUpLayer.h"

#include "map/AnimationNode.h"
#include "missions/DialogueManager.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/HUD.h"
#include "ui/UnlockedBuildings.h"

namespace aror {

namespace {

constexpr float RewardGap = 30;
constexpr std::string_view UnlockTray = "ui-levelup-unlock-tray.png";

} // namespace

Ref<LevelUpLayer> LevelUpLayer::create(const Value& levelInfo)
{
    return make<LevelUpLayer>(levelInfo);
}

void LevelUpLayer::init(const Value& info)
{
    FullScreenPopup::init();
    levelInfo = info;
    reward = LevelReward(info);
    setSoundFx("LevelUp.caf");
    setOnClose(weakCall(this, &LevelUpLayer::showLevelupDialogue));
    container->setScale(1);
    addFigure(info["characterRight"].text(), info["animRight"].text(), {screenWidth() - 150, 5}, 3);
    addFigure(info["characterLeft"].text(), info["ainmLeft"].text(), {150, 5}, -3);

    setTitleMessage("Level Up!");
    // Anchored at its centre, the title grows from its middle when showLevelUpLabel() pops it in
    // from scale 0.
    titleLabel->place({screenWidth() / 2, titleLabel->getY() - titleLabel->height() / 2}, Anchor::Centre);
    titleLabel->setScale(0);
    // Stays hidden until showCrossButton(), the last step, has placed it.
    crossButton->setVisible(false);
}

void LevelUpLayer::show()
{
    FullScreenPopup::show();
    // It brings a backdrop of its own.
    HUD::commonHUD().getOverlayBg()->setVisible(false);
    // A popup held back during a dialogue is shown again later. Once a step has run, the chain
    // must not be started a second time.
    if (step == 0)
        scheduleOnce(&LevelUpLayer::nextStep);
}

void LevelUpLayer::hideclose()
{
    // Paid before the base class begins to close the popup.
    reward.pay();
    FullScreenPopup::hideclose();
    HUD::commonHUD().getOverlayBg()->setVisible(true);
}

// Brings the shared backdrop back for exits that skip hideclose(), such as PopupStack taking the
// popup off the scene while a dialogue runs.
void LevelUpLayer::onExit()
{
    HUD::commonHUD().getOverlayBg()->setVisible(true);
}

void LevelUpLayer::nextStep()
{
    static constexpr std::array Steps{
        &LevelUpLayer::showBackground,        &LevelUpLayer::showLevelUpLabel, &LevelUpLayer::showStar,
        &LevelUpLayer::showLevelNumber,       &LevelUpLayer::showReward,       &LevelUpLayer::showUnlockedLabel,
        &LevelUpLayer::showUnlockedBuildings, &LevelUpLayer::showCrossButton};
    // step moves on before the call, so afterwards it names the next step and the chain ends when
    // it reaches the table's size. Nothing here checks it beforehand: nextStep() must not be
    // called again after the last step. With three unlocked buildings the waits add up to 3.6 +
    // 2.4 = 6 seconds before the close button appears.
    const double wait = (this->*Steps[step++])();
    if (step < Steps.size())
        runAction(act::after(wait, weakCall(this, &LevelUpLayer::nextStep)));
}

double LevelUpLayer::showBackground()
{
    container->add(ColorLayer::create(Color::Black.withAlpha(0)), -1)->runAction(act::fadeTo(0.6, 170));
    addGlow();
    levelUpBackground = container->add(Sprite::create("level-up-background.png"), screenCentre(), -1);
    levelUpBackground->setScale(0);
    levelUpBackground->runAction(act::scaleTo(0.6, 1));
    // Matches the fade and the growth above, so the title waits until the picture has its full
    // size.
    return 0.6;
}

void LevelUpLayer::addGlow()
{
    const auto glow = container->add(Node::create(), screenCentre(), -2);
    const auto shimmer = act::forever(act::sequence({act::fadeTo(0.5, 100), act::fadeTo(0.5, 255)}));
    for (int i = 0; i < 18; ++i) {
        // Anchored at the bottom on one shared point, the slices fan out around the centre when
        // they are turned.
        const auto slice = glow->add(Sprite::create("ui-levelup-glow-slice.png"), Point{}, Anchor::Bottom);
        slice->setRotation(24.f * static_cast<float>(i));
        slice->runAction(shimmer);
    }
    glow->setVisible(false);
    glow->runAction(act::forever(act::rotateBy(1, 35)));
    // The glow lies behind the picture and appears only after the 0.6 seconds in which that grows.
    // Its rotation already runs while it is hidden.
    glow->runAction(act::sequence({act::delay(0.6), act::show()}));
}

double LevelUpLayer::showLevelUpLabel()
{
    popIn(*titleLabel);
    return 0.45;
}

double LevelUpLayer::showStar()
{
    const auto star = AnimationNode::createWithType(AnimType::Skeleton, "random", "random", {}, 0.22f);
    // The offset from the title puts the star where showLevelNumber() will set the number, so both
    // must move together.
    if (container->add(star, titleLabel->getPosition() + Point{-25, -83})) {
        star->playAnimation("appear");
        star->setDefaultAnimation("pulsate");
    }
    return 0.5;
}

double LevelUpLayer::showLevelNumber()
{
    const auto number = subtitleText(std::to_string(levelInfo["level"].toInt()));
    container->add(number, titleLabel->getPosition() + Point{7, -78});
    // Starts at three times its final size and shrinks onto the star within the 0.3 seconds
    // returned.
    number->setScale(6);
    number->runAction(act::scaleTo(0.3, 2));
    return 0.3;
}

double LevelUpLayer::showReward()
{
    const auto heading = container->add(subtitleText("Reward!"), {titleLabel->getX(), screenHeight() / 2});
    rewardRow = container->add(Node::create(), heading->bottom() + Point{5, 0}, Anchor::Top);
    popIn(*heading);
    addRewardSlot(reward.getCoins(), Picture::Coin, 0);
    addRewardSlot(reward.getGems(), Picture::Gem, 0.8);
    // The gems start at 0.8 and their number shows 0.5 later, so the step ends just as the last
    // number appears.
    return 1.3;
}

// Appends an icon above its number to rewardRow, or nothing for an amount of zero or less. The
// icon pops in after `delay` and the number follows half a second later.
void LevelUpLayer::addRewardSlot(int amount, std::string_view picture, double delay)
{
    if (amount <= 0)
        return;
    // The row's width tells where the next slot starts. If the coins' slot is 40 wide, the gems
    // begin at 40 + 30 = 70; without coins the width is still 0 and they begin at 0.
    const float x = rewardRow->width() > 0 ? rewardRow->width() + RewardGap : 0;
    const auto number = rewardRow->add(bodyTitleText(std::to_string(amount)), {x, 0}, Anchor::BottomLeft, 2);
    const auto icon = rewardRow->add(Sprite::create(picture), number->top(), Anchor::Bottom, 2);
    // Must follow each slot: the next slot reads the width, and showUnlockedLabel() hangs its
    // label from the row's bottom.
    rewardRow->setContentSize({x + std::max(number->width(), icon->width()), number->height() + icon->height()});

    icon->setScale(0);
    icon->runAction(act::sequence({act::delay(delay), overshoot(2, 1)}));
    number->setVisible(false);
    number->runAction(act::sequence({act::delay(delay + 0.5), act::show()}));
}

double LevelUpLayer::showUnlockedLabel()
{
    unlockedLabel = container->add(subtitleText("Unlocked!"), rewardRow->bottom() + Point{0, 2}, Anchor::Top);
    popIn(*unlockedLabel);
    return 0.45;
}

double LevelUpLayer::showUnlockedBuildings()
{
    const Size traySize = frameCache().get(UnlockTray).size;
    const auto pictures = announceUnlockedBuildings(levelInfo["level"].toInt(), traySize * 0.9f);
    const auto count = static_cast<float>(pictures.size());
    const Point place = unlockedLabel->getPosition() - Point{0, unlockedLabel->height() * 0.79};
    const auto row = container->add(Node::create(), place, Anchor::Top);
    // The width counts every entry, so the row, anchored at its top centre, is centred below the
    // label before any tray arrives.
    row->setContentSize({count * (traySize.width + 2), traySize.height});

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A missing picture gets no tray, but its slot stays empty because positions come from the
        // index.
        if (!pictures[i])
            continue;
        const Point slot{static_cast<float>(i) * (traySize.width + 2), 0};
        const auto tray = row->add(Sprite::create(UnlockTray), slot + Point{screenWidth(), 0}, Anchor::BottomLeft, 1);
        tray->add(pictures[i], tray->middle(), 2);
        // Each tray starts one screen width to the right and sets off 0.1 seconds after the one
        // before. The third leaves at 0.2 and lands at 0.9.
        tray->runAction(act::sequence({act::delay(0.1 * static_cast<double>(i)), act::moveTo(0.7, slot)}));
    }
    // Long enough for the last tray to land: three entries give 2.4 seconds. With no entries the
    // close button follows at once.
    return 0.8 * count;
}

double LevelUpLayer::showCrossButton()
{
    const Point corner = levelUpBackground->getPosition() + levelUpBackground->getContentSize().at({0.48, 0.48});
    // The point lies 48% of the picture's size right of and above its centre. Taking off half the
    // button's size puts the button's upper right corner there.
    crossButton->place(corner - crossButton->middle(), Anchor::Centre);
    revealCrossButton();
    return 0;
}

void LevelUpLayer::addParticleEffect()
{
    container->add(ParticleSystem::create("confetti-level-up.plist"), screenCentre(), 2)->restart();
}

void LevelUpLayer::showLevelupDialogue()
{
    const std::string& key = levelInfo["dialogue"].text();
    // Without a key the lines stay an empty Value, which the size check below treats like a
    // dialogue with no lines: nothing is shown.
    const Value lines = key.empty() ? Value() : DialogueManager::sharedManager().getDialogueSequenceForKey(key);
    if (lines.size() == 0)
        return;
    const auto dialog = CharacterDialogOverlay::create(lines);
    dialog->setPlaySound(false);
    HUD::commonHUD().showDialog(dialog);
}

} // namespace aror
