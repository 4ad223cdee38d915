/*
 * Holds an 8-bit RGBA colour, opaque white by default, whose tinting and premultiplying both go
 * through one rounding helper.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static const Color White;
    static const Color Black;

    constexpr bool operator==(const Color&) const = default;

    constexpr Color operator*(Color other) const
    {
        return {scaled(r, other.r), scaled(g, other.g), scaled(b, other.b), scaled(a, other.a)};
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return {scaled(r, a), scaled(g, a), scaled(b, a), a}; }

private:
    // Adding 127 rounds to the nearest: 3 by 128 gives (384 + 127) / 255 = 2, not 1. Scaling by
    // 255 changes nothing.
    static constexpr std::uint8_t scaled(int channel, int by) { return (channel * by + 127) / 255; }
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};

} // namespace engine
