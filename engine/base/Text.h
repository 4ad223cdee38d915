#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The number that a text begins with, or 0. These ignore the locale, and hold numbers that are too large at the
// largest value of their type; a real is always finite.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
float toFloat(std::string_view text);
double toDouble(std::string_view text);

// False for the empty text, "0" and "false".
bool toBool(std::string_view text);

// Cuts off the fraction, and holds the result within the range of int.
int clampToInt(double number);

// The pieces between separators, empty ones included: an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, char separator);

// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace engine
