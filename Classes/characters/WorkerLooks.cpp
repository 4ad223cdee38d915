/*
 * Draws an appearance at random and turns a stored one into a skin name and attachments. Both
 * readers work from the dictionary alone, so a saved worker is dressed the same way again.
 */
#include "characters/WorkerLooks.h"

namespace aror::WorkerLooks {

Value invent(bool male, int skinTone)
{
    const auto oneOf = [](int choices) { return 1 + randomBelow(choices); };
    // Men get 1 for eyes and lips, women 1 or 2. Glasses are 0 half of the time and otherwise 1 to
    // 4.
    return Value::dictionary({
        {"gender", Value::bit(male)},
        {"skintone", skinTone},
        {"hair", oneOf(16)},
        {"eyes", oneOf(male ? 1 : 2)},
        {"lips", oneOf(male ? 1 : 2)},
        {"lfoot", 1},
        {"rfoot", 1},
        {"shirt", oneOf(5)},
        {"mustache", 0},
        {"glasses", randomBelow(2) == 0 ? oneOf(4) : 0},
        {"hairColor", oneOf(5)},
    });
}

std::string_view skinOf(const Value& appearance)
{
    switch (appearance["skintone"].toInt()) {
    case 1:
        return "darker";
    case 2:
        return "dark";
    case 3:
        return "medium";
    // Tone 4 ends up here, as does a number outside the range.
    default:
        return "light";
    }
}

Value attachmentsOf(const Value& appearance)
{
    const int gender = appearance["gender"].toInt();
    const std::string folder = gender == 1 ? "male/" : "female/";
    const auto part = [&](const char* prefix, const char* trait) { return folder + prefix + appearance[trait].text(); };
    // A man with hair 7, shirt 2, mustache 0 and hair colour 3 gets "male/hair/7",
    // "male/uniform/shirt2" and "male/mustache/0-3". Women get no mustache and no separate
    // sleeves.
    return Value::dictionary({
        {"hair", part("hair/", "hair")},
        {"eyes", part("eyes/", "eyes")},
        {"mustache", gender != 0 ? part("mustache/", "mustache") + "-" + appearance["hairColor"].text() : "NULL"},
        {"glasses", part("glasses/", "glasses")},
        {"lips", part("lips/", "lips")},
        {"left-foot", part("shoes/", "lfoot")},
        {"right-foot", part("shoes/", "rfoot")},
        {"uniform", part("uniform/shirt", "shirt")},
        {"belt", folder + "uniform/belt"},
        {"sleeve upper", gender != 0 ? part("uniform/upper_sleeve", "shirt") : ""},
        {"sleeve lower", gender != 0 ? part("uniform/lower_sleeve", "shirt") : ""},
    });
}

} // namespace aror::WorkerLooks
