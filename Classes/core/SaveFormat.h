#pragma once

#include "Prelude.h"

namespace aror {

// Whether the game can start from this stored text: an empty game, an outdated one, or a current one that has the
// sections it can't do without.
bool isReadableSave(std::string_view json);
bool isReadableSaveDocument(const Value& document);

// Whether the document is a game of the present format, as opposed to none at all or an outdated one.
bool isCurrentSave(const Value& document);

} // namespace aror
