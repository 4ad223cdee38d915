/*
 * Performs an action through the animations of its character. start sets the countdown going in
 * the base class and then plays the first animation, and each animation that ends calls back here
 * to switch to the other one. finish lets go of the view, which stops these callbacks.
 */
#include "characters/IndividualAction.h"

#include "characters/CharacterView.h"

namespace aror {

void IndividualAction::setCharacterView(const Ref<CharacterView>& view)
{
    // The former figure is released first, so setting the same view again leaves the action
    // listening.
    if (const auto former = getCharacterView())
        former->getAnimNode()->setDelegate({});
    characterView = view;
    if (view)
        view->getAnimNode()->setDelegate(refTo(this));
}

void IndividualAction::start()
{
    ListAction::start();
    perform();
}

void IndividualAction::perform()
{
    const auto view = getCharacterView();
    if (!view)
        return;
    // Standing goes first when the action has both animations.
    if (!getStandingAnimation().empty()) {
        view->standWithAnimation(getStandingAnimation());
        view->stopMoving();
    } else if (!getWalkingAnimation().empty()) {
        view->walkWithAnimation(getWalkingAnimation());
        view->reachedDestination();
    }
}

void IndividualAction::animNodeFinishedAnimation(const std::string& animation)
{
    const auto view = getCharacterView();
    const std::string& stand = getStandingAnimation();
    const std::string& walk = getWalkingAnimation();
    // With only one of the two there is nothing to change to: it loops by itself.
    if (!view || stand.empty() || walk.empty())
        return;
    if (animation == walk)
        view->getAnimNode()->playAnimation(stand);
    else if (animation == stand)
        view->getAnimNode()->playAnimation(walk);
}

void IndividualAction::finish()
{
    // The base class goes first, so the view is still set while the performer hears of the end.
    ListAction::finish();
    setCharacterView(nullptr);
}

} // namespace aror
