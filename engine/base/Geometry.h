#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// A place or an offset, in points. The origin is at the bottom left and y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Takes any kind of number, so that layout code needs no casts.
    constexpr Point(auto across, auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto across, auto up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    // The point at the given fractions of the width and the height.
    constexpr Point at(Point anchor) const { return {width * anchor.x, height * anchor.y}; }
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point at(Point anchor) const { return origin + size.at(anchor); }
    constexpr Point centre() const { return origin + size.centre(); }
    constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }

    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }

    constexpr bool intersects(const Rect& other) const
    {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }

    // What both rectangles cover; empty when they lie apart.
    constexpr Rect intersection(const Rect& other) const
    {
        const Point low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
        const Point high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
        return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
    }
};

// The usual anchor points, as fractions of a node's size.
namespace Anchor {
inline constexpr Point BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
inline constexpr Point Left{0, 0.5}, Centre{0.5, 0.5}, Right{1, 0.5};
inline constexpr Point TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
} // namespace Anchor

constexpr float radians(float degrees)
{
    return degrees * 0.017453292519943295f;
}

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns clockwise, then moves.
    static Transform place(Point position, float degrees = 0, float scaleX = 1, float scaleY = 1);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    // The map that applies `inner` first and this one afterwards.
    constexpr Transform operator*(const Transform& inner) const
    {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    // A map that flattens everything has no inverse; the result then sends every point far away, so nothing is hit.
    Transform inverse() const;
};

} // namespace engine
