/*
 * Sends Santa on a repeating round: he fades in, crosses to the right, fades out, waits, returns
 * to the left edge and sets off again. Each stage starts or schedules the next, and each crossing
 * schedules one gift. startRewardSequence leaves from wherever he stands, so moveToEntrance has to
 * come first, as it does in restartRewardSequence.
 */
#include "seasonal/SantaView.h"

#include "core/TouchDBHelper.h"
#include "missions/Reward.h"

namespace aror {
namespace {

constexpr double FadeSeconds = 0.5;
constexpr std::array VoiceLines{"santa_greeting1.caf", "santa_joke1.caf", "santa_joke2.caf"};

// What a gift can hold, as the configuration's keys name it.
struct GiftKind {
    const char* name;
    void (Reward::*fill)(int);
};

constexpr std::array GiftKinds{GiftKind{"Gems", &Reward::setGems}, GiftKind{"Coins", &Reward::setCoins},
                               GiftKind{"Elixirs", &Reward::setPotions}, GiftKind{"CandyCanes", &Reward::setCandyBars}};

} // namespace

void SantaView::init(const Value& record, const std::string& id)
{
    OwnerView::init(record, id);
    params = TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig")["christmasParams"];
}

// Converts at the moment of the call, so the entrance and the exit follow the part of the street
// then on screen. Without a parent the screen position is returned as it is.
float SantaView::streetXAt(float screenX) const
{
    return getParent() ? getParent()->convertToLocal({screenX, 0}).x : screenX;
}

void SantaView::fade(Action action)
{
    if (const auto& skeleton = getAnimNode()->getSkeleton()) {
        // A fade that is still running would work against the new one.
        skeleton->stopAllActions();
        skeleton->runAction(std::move(action));
    }
}

void SantaView::moveToEntrance()
{
    setX(streetXAt(-150));
}

void SantaView::startRewardSequence()
{
    fade(act::fadeIn(FadeSeconds));
    moveTo({streetXAt(screenWidth() + 200), getY()}, weakCall(this, &SantaView::resetRewardSequence));
    // The gift comes 4 to 9 seconds after he sets off.
    scheduleOnce(&SantaView::throwReward, 4 + randomBelow(6));
}

void SantaView::resetRewardSequence()
{
    fade(act::fadeOut(FadeSeconds));
    stopMoving();
    const double pause = params["santaTimeToEnterWorldInSeconds"].toInt();
    // However short the configured pause, he may not jump back to the entrance before the fade has
    // ended. A pause of 0 becomes 0.5 seconds.
    scheduleOnce(&SantaView::restartRewardSequence, std::max(pause, FadeSeconds));
}

void SantaView::restartRewardSequence()
{
    moveToEntrance();
    startRewardSequence();
}

void SantaView::throwReward()
{
    const auto gift = drawGift();
    gift->setIsSantaGiftReward(true);
    gift->setAutoCollect(true);
    gift->setTimeToAutoCollect(20);
    gift->showReward(getPosition() + Point{-20, height() / 2}, 0);
}

// Percentages that add up to less than a hundred leave some gifts empty.
Ref<Reward> SantaView::drawGift() const
{
    auto gift = Reward::create(0, 0, 0);
    std::int64_t roll = 1 + randomBelow(100);
    for (const auto& [name, fill] : GiftKinds) {
        // Each kind takes its percentage off the roll, and the one that brings it to zero or below
        // wins. With Gems at 10 and Coins at 50, a roll of 35 falls to 25 and then to -25, so the
        // gift holds coins. A kind at 0 percent can't win, because the roll is still at least 1
        // when its turn comes.
        roll -= params[fmt::format("santa{}Percent", name)].toInt();
        if (roll <= 0) {
            std::invoke(fill, *gift, params[fmt::format("santa{}Value", name)].toInt());
            break;
        }
    }
    return gift;
}

bool SantaView::selected()
{
    playVoiceOver();
    return false;
}

void SantaView::playVoiceOver()
{
    // Further taps stay silent until resetSoundFlag runs 3.5 seconds later, so the lines don't
    // pile up.
    if (!canPlayVoice)
        return;
    audio().playEffect(randomOf(VoiceLines));
    canPlayVoice = false;
    scheduleOnce(&SantaView::resetSoundFlag, 3.5);
}

} // namespace aror
