/*
 * Turns text into numbers, flags, pieces and Unicode characters without ever reporting an error.
 * Numbers are read from the front and the rest is ignored, so "12abc" is 12; text with no number
 * gives 0, and values out of range go to the nearest limit. Broken UTF-8 decodes to replacement
 * characters.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// from_chars accepts neither leading blanks nor a plus sign. Text of blanks alone becomes empty.
std::string_view fromFirstDigit(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return text;
}

// Takes one character off the front of `text`, which is not empty.
char32_t takeCharacter(std::string_view& text)
{
    constexpr char32_t SmallestOfLength[]{0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC0 || lead > 0xF7)
        return Replacement;
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead byte's payload: E2 82 AC starts with 2, then becomes 0x82 and
    // finally 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The unfitting byte stays in the text and starts the next character, so C3 41 gives a
        // replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    return character < SmallestOfLength[following] || character > 0x10FFFF || surrogate ? Replacement : character;
}

} // namespace

std::int64_t toInt64(std::string_view text)
{
    using Limits = std::numeric_limits<std::int64_t>;
    text = fromFirstDigit(text);
    std::int64_t number = 0;
    if (std::from_chars(text.begin(), text.end(), number).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? Limits::min() : Limits::max();
    return number;
}

int toInt(std::string_view text)
{
    return clampToInt(static_cast<double>(toInt64(text)));
}

double toDouble(std::string_view text)
{
    text = fromFirstDigit(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc::result_out_of_range) {
        // A minus after the first character belongs to the exponent: "1e-999" becomes 0, while
        // "-1e999" becomes the lowest double.
        const bool tiny = std::find(text.begin() + 1, end, '-') != end;
        return tiny ? 0 : std::numeric_limits<double>::max() * (text.starts_with('-') ? -1 : 1);
    }
    // from_chars also reads "inf" and "nan"; both end as 0.
    return std::isfinite(number) ? number : 0;
}

float toFloat(std::string_view text)
{
    constexpr double Largest = std::numeric_limits<float>::max();
    // Clamped first, since converting a double beyond float's range is undefined.
    return static_cast<float>(std::clamp(toDouble(text), -Largest, Largest));
}

bool toBool(std::string_view text)
{
    return !text.empty() && text != "0" && text != "false";
}

int clampToInt(double number)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::vector<std::string> split(std::string_view text, char separator)
{
    // Starts with one piece, so empty text gives one empty piece and "a," gives "a" and "".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text)
{
    constexpr unsigned LeadOfLength[]{0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Counts the bytes after the lead: 0x20AC passes two of the three bounds and takes three
        // bytes in all.
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(LeadOfLength[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

} // namespace engine
