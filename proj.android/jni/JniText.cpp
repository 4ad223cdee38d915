/*
 * Converts text in both directions between UTF-8 and the UTF-16 units of Java strings, by way of
 * whole code points. Pairs of surrogate halves are joined on the way in and split on the way out.
 */
#include "JniText.h"

#include "engine/base/Text.h"

#include <vector>

namespace aror {
namespace {

constexpr char32_t FirstHigh = 0xD800;
constexpr char32_t FirstLow = 0xDC00;
constexpr char32_t HalfRange = 0x400;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t Replacement = 0xFFFD;

bool isHalf(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + HalfRange;
}

} // namespace

std::optional<std::string> fromJava(JNIEnv& jni, jstring text)
{
    if (!text)
        return std::nullopt;
    std::vector<jchar> units(jni.GetStringLength(text));
    jni.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The units D83D and DE00 give 10000 + 3D * 400 + 200 = 1F600, all in hexadecimal. The
        // second half is consumed here too. A half without its partner becomes the replacement
        // character.
        if (isHalf(unit, FirstHigh) && i + 1 < units.size() && isHalf(units[i + 1], FirstLow))
            characters += FirstPaired + (unit - FirstHigh) * HalfRange + (units[++i] - FirstLow);
        else
            characters += isHalf(unit, FirstHigh) || isHalf(unit, FirstLow) ? Replacement : unit;
    }
    return engine::encodeUtf8(characters);
}

jstring toJava(JNIEnv& jni, std::string_view text)
{
    std::u16string units;
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character < FirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // The reverse: 1F600 less 10000 is F600, which gives D800 + 3D and DC00 + 200.
            units += static_cast<char16_t>(FirstHigh + (character - FirstPaired) / HalfRange);
            units += static_cast<char16_t>(FirstLow + (character - FirstPaired) % HalfRange);
        }
    }
    // The length is passed along, so a zero character does not end the string.
    return jni.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

} // namespace aror
