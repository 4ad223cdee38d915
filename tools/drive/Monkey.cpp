#include "Monkey.h"

#include "Targets.h"

namespace aror {
namespace {

Point anywhere()
{
    return screenSize().at({randomBetween(0, 1), randomBetween(0, 1)});
}

Point oneOf(const std::vector<Target>& targets)
{
    return targets.empty() ? anywhere() : randomOf(targets).centre;
}

Point hint()
{
    const auto target = findTarget("hint");
    return target && target->onScreen ? target->centre : oneOf(visibleButtons());
}

void giveOneInput(Session& session)
{
    const int roll = randomBelow(100);
    if (roll < 45)
        session.tap(oneOf(visibleButtons()));
    else if (roll < 55)
        session.tap(hint());
    else if (roll < 70)
        session.tap(oneOf(visibleObjects()));
    else if (roll < 85)
        session.tap(anywhere());
    else if (const Point from = anywhere(); roll < 94)
        session.drag(from, anywhere());
    else if (roll < 98)
        session.hold(from, randomBetween(0, 1.5f));
    else if (roll < 99)
        session.away(std::pow(10, randomBetween(0, 4.5f)));
    else
        director().pressBackKey();
}

} // namespace

void playAtRandom(Session& session, int inputs)
{
    for (int i = 0; i < inputs; ++i) {
        giveOneInput(session);
        // Often no pause at all, to catch what is halfway through opening or closing.
        session.wait(randomBelow(3) == 0 ? 0 : randomBetween(0, 0.5f));
    }
}

} // namespace aror
