/*
 * Asks whether to leave, over a dimmed screen, and keeps the answer for its owner to read once the
 * dialog has gone.
 */
#include "QuitQuestion.h"

#include "core/TouchPriorities.h"
#include "ui/PopupStack.h"
#include "ui/Prompts.h"

namespace aror {

Ref<QuitQuestion> QuitQuestion::create()
{
    return make<QuitQuestion>();
}

void QuitQuestion::init()
{
    UserPrompt::init(Text, {alertButton("No", weakCall(this, [this] { answer(false); })),
                            alertButton("Yes", weakCall(this, [this] { answer(true); }))});
    setTouchIndex(Priority::QuitQuestion);
    add(ColorLayer::create(Color::Black.withAlpha(PopupStack::DimmedOpacity)), -1);
}

void QuitQuestion::answer(bool leave)
{
    // Tests whether there is an answer, not which one: after a "No", a later "Yes" changes
    // nothing.
    if (given)
        return;
    given = leave;
    hide();
}

void QuitQuestion::show()
{
    container->setScale(shownScale);
    startTakingTouches();
}

void QuitQuestion::hide()
{
    if (beginClosing())
        removeFromParent();
}

} // namespace aror
