/*
 * Cuts the text at the typed count or at the first "~", whichever comes earlier: "Hi|you~x" with 4
 * typed gives "Hi", a line break and "y".
 */
#include "ui/DialogueText.h"

#include "Prelude.h"

namespace aror {

std::string visibleText(std::u32string_view text, std::size_t typed)
{
    std::string visible = encodeUtf8(text.substr(0, std::min(typed, text.find(U'~'))));
    std::ranges::replace(visible, '|', '\n');
    return visible;
}

} // namespace aror
