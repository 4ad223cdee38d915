/*
 * Reads the dialogue documents once in init(), which must run before any look-up, and picks out a
 * conversation's lines by key.
 */
#include "missions/DialogueManager.h"

#include "core/TouchDBHelper.h"

namespace aror {

DialogueManager& DialogueManager::sharedManager()
{
    return singleton<DialogueManager>();
}

void DialogueManager::init()
{
    dialogueData = TouchDBHelper::sharedHelper().getDictionaryForKey("dialogs")["data"];
    dialogueSequenceData = TouchDBHelper::sharedHelper().getDictionaryForKey("dialogsequences")["data"];
}

Value DialogueManager::getDialogueSequenceForKey(std::string_view key, std::optional<std::string_view> sequence) const
{
    if (!sequence)
        return dialogueData[key];
    // This stays null until a line matches. Matching lines keep the order they have in the
    // document.
    Value lines;
    for (const Value& line : dialogueData[key].elements())
        if (line["sequence"].text() == *sequence)
            lines.append(line);
    return lines;
}

} // namespace aror
