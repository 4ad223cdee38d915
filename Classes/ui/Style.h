#pragma once

#include "Prelude.h"

namespace aror {

// The look that all screens share: fonts, text colours, common pictures and the labels made from them.

namespace Fonts {
// Bitmap fonts.
inline constexpr std::string_view Title = "font-revudiro-title-drsoos.fnt";
inline constexpr std::string_view BodyTitle = "font-store-bodytitle-drsoos.fnt";
inline constexpr std::string_view Subtitle = "font-store-subtitle-drsoos.fnt";
inline constexpr std::string_view PopupText = "font-popup-text.fnt";
inline constexpr std::string_view Button = "drsoos.fnt";
inline constexpr std::string_view Actions = "drsoosactions.fnt";
inline constexpr std::string_view Ticker = "vrl-glyph-news-ticker.fnt";
// TrueType fonts.
inline constexpr std::string_view Body = "DoctorSoosBold.ttf";
inline constexpr std::string_view Condensed = "Haettenschweiler.ttf";
} // namespace Fonts

namespace TextColor {
inline constexpr Color Body{100, 19, 0};
inline constexpr Color Heading{76, 12, 20};
inline constexpr Color Warning{255, 0, 0};
inline constexpr Color Prompt{191, 82, 28};
inline constexpr Color Disabled{120, 120, 120};
} // namespace TextColor

namespace Picture {
inline constexpr std::string_view GreenButton = "ui-popup-green-but.png";
inline constexpr std::string_view ButtonOverlay = "ui-popup-button-overlay.png";
inline constexpr std::string_view Separator = "ui-alert-popup-separator.png";
inline constexpr std::string_view Coin = "ui-hud-coin-icon.png";
inline constexpr std::string_view Gem = "ui-hud-gems-icon.png";
} // namespace Picture

inline constexpr std::string_view GameTitle = "Vavedazaz Aror";
// The scale at which the figures of portraits are read.
inline constexpr float FigureScale = 0.09f;

// One maker for each bitmap font. Lines wrap at `wrapWidth` unless that is 0.
Ref<Label> titleText(std::string_view text, float wrapWidth = 0, Align align = Align::Left);
Ref<Label> bodyTitleText(std::string_view text, float wrapWidth = 0, Align align = Align::Left);
Ref<Label> subtitleText(std::string_view text, float wrapWidth = 0, Align align = Align::Left);
Ref<Label> popupText(std::string_view text, float wrapWidth = 0, Align align = Align::Left);

// In the TrueType body font. The colour of body text is for light grounds; on a popup's frame text is white.
Ref<Label> bodyText(std::string_view text, float size, Color color = TextColor::Body, Size box = {},
                    Align align = Align::Centre, VerticalAlign verticalAlign = VerticalAlign::Top);

Ref<Sprite> greySprite(std::string_view picture);

// Grows a heading from nothing, then shakes it twice.
void popIn(Node& heading);
// Grows to `peak` over 0.3 seconds and settles at `rest`.
Action overshoot(float peak, float rest);

} // namespace aror
