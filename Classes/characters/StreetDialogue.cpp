/*
 * Turns a dialogue key into an overlay on the HUD.
 */
#include "characters/StreetDialogue.h"

#include "missions/DialogueManager.h"
#include "ui/DialogueOverlay.h"
#include "ui/HUD.h"

namespace aror {

bool playDialogue(const std::string& key, Callback onEnd)
{
    const Value lines = DialogueManager::sharedManager().getDialogueSequenceForKey(key);
    // onEnd is dropped uncalled here, so a caller that gets false must carry on by itself.
    if (lines.size() == 0)
        return false;

    HUD& hud = HUD::commonHUD();
    const auto overlay = hud.add(DialogueOverlay::create(lines, std::move(onEnd)), DialogueOverlay::ZOrder);
    hud.hideHUD();
    overlay->show();
    return true;
}

} // namespace aror
