/*
 * Builds, applies and inverts the affine maps that turn local coordinates into outer ones and
 * back.
 */
#include "engine/base/Geometry.h"

namespace engine {

Transform Transform::place(Point position, float degrees, float scaleX, float scaleY)
{
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    // At 90 degrees (1, 0) goes to (0, -1), which is clockwise with y upwards.
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const
{
    // Absolute values add up the furthest extents: a 4 by 2 rectangle turned by 90 degrees reaches
    // 2 by 4.
    const Size reach{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                     std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {apply(rect.centre()) - reach.centre(), reach};
}

Transform Transform::inverse() const
{
    constexpr float FarAway = -1e9f;
    const float determinant = a * d - b * c;
    // Also refuses subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant))
        return {0, 0, 0, 0, FarAway, FarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
