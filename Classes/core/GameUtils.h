#pragma once

#include "Prelude.h"

// Small helpers for texts and layout.
namespace aror::GameUtils {

// "01:02:05"
std::string FormattedTime(int seconds);
// "1h 2m 5s", "2m 5s" or "5s"
std::string FormattedTimeLong(int seconds);

// For printf formats: at most 1023 characters, or 128 for the small one.
[[gnu::format(printf, 1, 2)]] std::string FormattedString(const char* format, ...);
[[gnu::format(printf, 1, 2)]] std::string FormattedStringSmall(const char* format, ...);

// "x,y"
std::string PointAsString(Point point);
Point PointFromString(std::string_view text);

// Layout numbers are points on every device.
constexpr float UniversalValue(float points)
{
    return points;
}

void addSpriteSheet(std::string_view file, PixelFormat format);
void updateTextureWithSpriteFrameName(const Ref<Sprite>& sprite, std::string_view frame);

// Scales the node, up or down, until it just fits. One of no size is left alone.
void resizeNodeToFitFrame(Size frame, const Ref<Node>& node);
// The scale at which the node is as wide, or as high, as the window; 1 for a node of no size.
float fitToWinWidthScale(const Ref<Node>& node);
float fitToWinHeightScale(const Ref<Node>& node);
// Scales the node by the larger of the two.
void coverWindow(const Ref<Node>& node);

} // namespace aror::GameUtils
