#pragma once

#include "Prelude.h"

namespace aror {

// The one reader of the "dialogs" document, in which every conversation is an array of lines.
class DialogueManager {
public:
    static DialogueManager& sharedManager();
    void init();

    // The dialogue's lines: all of them, or those of one sequence ("start" or "end"). Null when there are none.
    Value getDialogueSequenceForKey(std::string_view key, std::optional<std::string_view> sequence = {}) const;

    const Value& getDialogueData() const { return dialogueData; }
    const Value& getDialogueSequenceData() const { return dialogueSequenceData; }

private:
    Value dialogueData;
    Value dialogueSequenceData;
};

} // namespace aror
