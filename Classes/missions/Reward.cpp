/*
 * Turns amounts of currency into pieces thrown onto the pavement, and removes itself once they are
 * gone. The setters must be called before showReward, which builds the pieces from the amounts and
 * starts the timer. Taps, the timer and the move to the background each take pieces out of the
 * list before handing them to collect, so no piece is collected twice. A gift opens into a second
 * Reward that lives on its own.
 */
#include "missions/Reward.h"

#include "characters/CharacterController.h"
#include "core/Events.h"
#include "core/TouchPriorities.h"
#include "map/GameObjectViewLayer.h"
#include "map/Region.h"
#include "missions/RewardPiece.h"
#include "missions/Whereabouts.h"

#include <utility>

namespace aror {
namespace {

using Kind = RewardPiece::Kind;

constexpr float StraightLaunch = 50;
constexpr double LingerTime = 0.5;

} // namespace

Ref<Reward> Reward::create(int coins, int gems, int xp, Completion onCompleted)
{
    return make<Reward>(coins, gems, xp, std::move(onCompleted));
}

void Reward::init(int coinAmount, int gemAmount, int xpAmount, Completion completion)
{
    coins = coinAmount;
    gems = gemAmount;
    xp = xpAmount;
    onCompleted = std::move(completion);
    listenForTouches(Priority::Reward);
}

void Reward::showReward(Point point, float strength)
{
    origin = point;
    launch = strength;
    addRewardObjects();

    const Region& region = regionOnScreen();
    region.getScrollView()->add(refTo(this), region.getCharacterController()->getViewLayer()->getZOrder());
    if (autoCollect)
        scheduleOnce(&Reward::autocollectReward, timeToAutoCollect);
    observe(Event::AppWillResignActive, &Reward::appWillResignActive);
}

void Reward::addRewardObjects()
{
    const std::pair<Kind, int> amounts[] = {{Kind::Xp, xp},
                                            {Kind::Coins, coins},
                                            {Kind::Gems, gems},
                                            {Kind::Potions, potions},
                                            {Kind::CandyBars, candyBars}};
    // A gift is a single piece with no amount of its own. What it holds stays in the fields until
    // openGift.
    if (isSantaGiftReward)
        pieces = {RewardPiece::create(Kind::Gift, 0)};
    else
        for (const auto& [kind, amount] : amounts)
            std::ranges::copy(RewardPiece::split(kind, amount), std::back_inserter(pieces));

    int index = 0;
    for (const auto& piece : pieces)
        launchPiece(*add(piece, origin), index++);
}

// One after the other, and each a piece's width further out.
void Reward::launchPiece(RewardPiece& piece, int index) const
{
    const float direction = randomBelow(2) ? -1 : 1;
    // The piece with index 3 starts 0.3 seconds after the first and lands three widths plus 0 to
    // 19 away, on either side.
    const float reach = static_cast<float>(randomBelow(20)) + static_cast<float>(index) * piece.width();
    const Point onPavement{origin.x + direction * reach, 20 + randomBelow(10)};

    std::vector steps{act::delay(index * 0.1), act::show()};
    if (launch < StraightLaunch)
        steps.push_back(act::easeInOut(act::jumpTo(0.3, origin + Point{direction * 30, 0}, 30, 1), 2));
    steps.push_back(act::bounceOut(act::moveTo(0.7, regionOnScreen().getScrollView()->convertToLocal(onPavement))));
    piece.setVisible(false);
    piece.runAction(act::sequence(std::move(steps)));
}

bool Reward::onTouchBegan(const Touch& touch)
{
    return std::ranges::any_of(pieces, [&](const auto& piece) { return piece->containsWorldPoint(touch.location); });
}

void Reward::onTouchEnded(const Touch& touch)
{
    // Pieces under the finger go to the end, and the rest keep their order. Overlapping pieces are
    // all taken by one tap. The place where the finger lifts counts, so nothing is taken if it has
    // slid off.
    const auto touched = std::stable_partition(
        pieces.begin(), pieces.end(), [&](const auto& piece) { return !piece->containsWorldPoint(touch.location); });
    // Copied before the erase, so that the references keep the pieces alive for collect.
    const std::vector<Ref<RewardPiece>> taken(touched, pieces.end());
    pieces.erase(touched, pieces.end());
    collect(taken);
}

void Reward::autocollectReward()
{
    // Leaves the list empty before anything is collected, so a later tap or timer finds nothing to
    // take.
    collect(std::exchange(pieces, {}));
}

// The save that follows may be the last, so a gift's contents can't wait for their own turn.
void Reward::appWillResignActive()
{
    autocollectReward();
    // Read only now, because the call above may have just opened the gift and set it.
    if (const auto unwrapped = contents.lock())
        unwrapped->autocollectReward();
}

void Reward::collect(const std::vector<Ref<RewardPiece>>& taken)
{
    for (const auto& piece : taken) {
        if (piece->getKind() == Kind::Gift)
            openGift(piece->getPosition());
        piece->collect();
    }
    runAction(act::after(LingerTime, [this] { checkAllObjectsCollected(); }));
}

void Reward::openGift(Point place)
{
    // Not marked as a gift, so it bursts into currencies. It gets no callback, as this reward
    // still calls its own.
    const auto unwrapped = create(coins, gems, 0);
    unwrapped->setPotions(potions);
    unwrapped->setCandyBars(candyBars);
    unwrapped->showReward(place, launch);
    contents = unwrapped;
}

void Reward::checkAllObjectsCollected()
{
    if (!pieces.empty())
        return;
    // Every collect starts its own check. With two taps within half a second, the first check may
    // already find the list empty. Taking the callback out before calling it keeps it from running
    // twice.
    if (const Completion completion = std::exchange(onCompleted, {}))
        completion(*this);
    removeFromParent();
}

} // namespace aror
