/*
 * Judges stored text by its shape: it is parsed, then told apart as current or not, and only a
 * current game has its sections checked.
 */
#include "core/SaveFormat.h"

#include "core/JsonHelper.h"

namespace aror {

bool isReadableSave(std::string_view json)
{
    const std::optional<Value> document = JsonHelper::parse(json);
    return document && isReadableSaveDocument(*document);
}

bool isReadableSaveDocument(const Value& document)
{
    if (isCurrentSave(document))
        return document["timestamp"].isText() && document["wallet"].isDictionary() &&
               document["regions"].isDictionary();
    // An empty game is stored as null.
    return document.isDictionary() || document.isNull();
}

bool isCurrentSave(const Value& document)
{
    // Both marks are needed: a positive revision without stateVersion still counts as outdated.
    return document["savegamerev"].toInt() > 0 && document.has("stateVersion");
}

} // namespace aror
