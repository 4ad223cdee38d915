/*
 * Carries one elf through its states: it walks, may run from another elf and walk again, or pops,
 * after which no method here lets it walk. A tap ends in pop, which halts the elf, and half a
 * second later popped pays the candy canes, tells the ElfFactory and takes the elf out of the
 * scene. Of the two ways to flee, runAwayFrom2 alone changes the state, which resumeWalking checks
 * before it restores the walk.
 */
#include "seasonal/ElfView.h"

#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "core/JsonHelper.h"
#include "missions/Reward.h"
#include "platform/CDXAudioManager.h"
#include "platform/QVAnalytics.h"
#include "seasonal/ElfFactory.h"

namespace aror {

void ElfView::init(const Value& type, const std::string& key)
{
    CharacterView::init(key);
    data = type;
    sound = JsonHelper::parseTextList(type["sounds"].text());

    // Elves share the owners' skeleton, and with it the owners' size, so the node is what makes them small.
    setFigure(CharacterFactory::getAnimNodeForSkin(type["skin"].text()));
    getAnimNode()->setScale(0.7f);
    getAnimNode()->setDelegate(refTo(this));
    setContentSize({60, 75});
    setGait("elf-walk");
}

void ElfView::setGait(const std::string& animation)
{
    setStandingAnimation("breathing");
    setWalkingAnimation(animation);
}

bool ElfView::selected()
{
    pop();
    return false;
}

void ElfView::pop()
{
    // A second tap during the half second before the payout would otherwise ask for another one.
    if (elfState == ElfState::Popping)
        return;
    elfState = ElfState::Popping;
    setStandingAnimation("elf-pop");
    stopMoving();
    // A fright from runAwayFrom may still have resumeMoving pending, which would set the popping
    // elf in motion again.
    unschedule(&ElfView::resumeMoving);

    if (!sound.empty()) {
        const std::string& giggle = randomOf(sound);
        CDXAudioManager::sharedManager().playEffect(giggle);
        logDebug("PLAYING SOUND: {}", giggle);
    }
    scheduleOnce(&ElfView::popped, 0.5);
    logEvent("Popped Elf");
}

void ElfView::popped()
{
    const auto reward = Reward::create(0, 0, 0);
    reward->setCandyBars(clampToInt(data["candycanes"].toDouble()));
    reward->showReward(getPosition() + Point{0, height() / 2}, 25);
    // The reward has read the elf's position by now, and leaving the parent comes last because the
    // elf may not outlive it.
    ElfFactory::defaultFactory().popElf(refTo(this));
    removeFromParent();
}

void ElfView::runAwayFrom(const ElfView& from)
{
    const CharacterController& characters = *getCharacterController();
    stopMoving();
    setGait("elf-run");

    // The margin of 50 to 99 spreads fleeing elves out, so they don't all stop at the same spot by
    // the edge. With a right bound of 1300 and a margin of 60, an elf at 1000 that flees to the
    // right heads for min(1500, 1240) = 1240.
    const auto margin = static_cast<float>(50 + randomBelow(50));
    const float x = from.getX() < getX() ? std::min(getX() + 500, characters.getMaxCharBounds() - margin)
                                         : std::max(getX() - 500, characters.getMinCharBounds() + margin);
    destination = {x, getY()};
    speedX = static_cast<float>(80 + randomBelow(80));
    scheduleOnce(&ElfView::resumeMoving, 0.5);
}

void ElfView::runAwayFrom2(const ElfView& from)
{
    if (elfState != ElfState::Walking)
        return;
    const CharacterController& characters = *getCharacterController();
    // Under 100 away, the elf runs 500 at a speed of 120 to 159. Up to 500 away it runs 200 at the
    // same speed, and beyond that only 100 at 70 to 109.
    const float gap = std::abs(from.getX() - getX());
    const bool near = gap < 100;
    const bool far = gap > 500;

    bool toTheRight = from.getX() < getX();
    const bool cornered =
        toTheRight ? getX() + 50 > characters.getMaxCharBounds() : getX() - 50 < characters.getMinCharBounds();
    // Only a near elf turns back at the edge, past the one it flees. With a right bound of 1000,
    // an elf at 970 scared from 920 is cornered, since 1020 > 1000, and runs left to 470. One that
    // is not near keeps its direction, and resumeWalking deals with an elf that ends up out of
    // bounds.
    if (cornered && near)
        toTheRight = !toTheRight;
    const int distance = near ? 500 : far ? 100 : 200;

    elfState = ElfState::RunningAway;
    setGait("elf-run");
    speedX = static_cast<float>(randomBelow(40) + (far ? 70 : 120));
    moveTo(getPosition() + Point{toTheRight ? distance : -distance, 0}, weakCall(this, &ElfView::resumeWalking));
}

void ElfView::resumeWalking()
{
    // An elf that was popped on the run must not start walking when the run's callback arrives.
    if (elfState != ElfState::RunningAway)
        return;
    elfState = ElfState::Walking;
    setGait("elf-walk");
    speedX = static_cast<float>(30 + randomBelow(30));

    const CharacterController& characters = *getCharacterController();
    // An elf outside the bounds is first sent to a point 200 inside them, while any other goes
    // back to its wandering at once.
    if (getX() > characters.getMaxCharBounds())
        moveTo({characters.getMaxCharBounds() - 200, getY()});
    else if (getX() < characters.getMinCharBounds())
        moveTo({characters.getMinCharBounds() + 200, getY()});
    else
        resumeMoving();
}

} // namespace aror
