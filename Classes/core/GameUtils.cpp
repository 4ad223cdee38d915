/*
 * Formats texts, converts points to and from text, and scales nodes to a frame or to the window.
 * The functions keep no state of their own; only loading a sprite sheet touches shared state, the
 * texture cache's default format, which is put back afterwards. The two printf-style functions
 * share one bounded formatter.
 */
#include "core/GameUtils.h"

#include <cstdarg>

namespace aror::GameUtils {
namespace {

template <std::size_t MaxLength>
[[gnu::format(printf, 1, 0)]] std::string formatUpTo(const char* format, std::va_list arguments)
{
    // The extra character holds the terminator, so a limit of 128 really leaves 128 characters.
    // Longer output is cut off by vsnprintf, not written past the end.
    std::array<char, MaxLength + 1> buffer{};
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    return buffer.data();
}

} // namespace

std::string FormattedTime(int seconds)
{
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string FormattedTimeLong(int seconds)
{
    // 3725 seconds give 1 hour and 2 minutes, with 5 seconds left over.
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    if (hours > 0)
        return fmt::format("{}h {}m {}s", hours, minutes, seconds % 60);
    if (minutes > 0)
        return fmt::format("{}m {}s", minutes, seconds % 60);
    return fmt::format("{}s", seconds % 60);
}

std::string FormattedString(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatUpTo<1023>(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormattedStringSmall(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatUpTo<128>(format, arguments);
    va_end(arguments);
    return text;
}

std::string PointAsString(Point point)
{
    return fmt::format("{:f},{:f}", point.x, point.y);
}

Point PointFromString(std::string_view text)
{
    const std::size_t comma = text.find(',');
    // Without a comma, y is 0.
    return {toFloat(text), comma == text.npos ? 0 : toFloat(text.substr(comma + 1))};
}

void addSpriteSheet(std::string_view file, PixelFormat format)
{
    // The default format is shared by all texture loading, so it is changed only around this one
    // sheet.
    const PixelFormat former = textureCache().getDefaultPixelFormat();
    textureCache().setDefaultPixelFormat(format);
    frameCache().addSheet(file);
    textureCache().setDefaultPixelFormat(former);
}

void updateTextureWithSpriteFrameName(const Ref<Sprite>& sprite, std::string_view frame)
{
    sprite->setPicture(frame);
}

void resizeNodeToFitFrame(Size frame, const Ref<Node>& node)
{
    if (!node || frame.width <= 0 || frame.height <= 0)
        return;
    // The tighter side decides: a node of 200 by 50 in a frame of 100 by 100 has ratios 2 and 0.5,
    // and so gets scale 0.5.
    const float ratio = std::max(node->width() / frame.width, node->height() / frame.height);
    if (ratio > 0)
        node->setScale(1 / ratio);
}

float fitToWinWidthScale(const Ref<Node>& node)
{
    return node->width() > 0 ? screenWidth() / node->width() : 1;
}

float fitToWinHeightScale(const Ref<Node>& node)
{
    return node->height() > 0 ? screenHeight() / node->height() : 1;
}

void coverWindow(const Ref<Node>& node)
{
    // The smaller scale would leave a strip of the window uncovered.
    node->setScale(std::max(fitToWinWidthScale(node), fitToWinHeightScale(node)));
}

} // namespace aror::GameUtils
