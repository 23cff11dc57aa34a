#pragma once

#include "engine/core/Color.h"

namespace torvane {

/// The one palette, type scale and spacing grid of the interface. Lengths are canvas units.
namespace Theme {

constexpr Color Night = Color::Hex(0x07101E);
constexpr Color Navy = Color::Hex(0x0C1A2E, 0.88f);  ///< Panels.
constexpr Color Steel = Color::Hex(0x213754, 0.92f); ///< Controls on a panel.
constexpr Color Line = Color::Hex(0x9DB8DA, 0.22f);
constexpr Color Ink = Color::Hex(0xEEF2F6); ///< Text.
constexpr Color Muted = Color::Hex(0x9FB1C7);
constexpr Color Amber = Color::Hex(0xFFB330); ///< The main action, and what is chosen.
constexpr Color Green = Color::Hex(0x5BE889); ///< The head-up display, and success.
constexpr Color Red = Color::Hex(0xFF5449);   ///< Danger only.
constexpr Color Bronze = Color::Hex(0xD08B55), Silver = Color::Hex(0xCBD5E1), Gold = Color::Hex(0xFFD34D);

constexpr float TitleSize = 44, HeadingSize = 30, BodySize = 22, SmallSize = 17;

constexpr float Gap = 8;
constexpr float Padding = 24; ///< Inside a card.
constexpr float Margin = 32;  ///< From the edge of the screen.
constexpr float ControlHeight = 56;
/// What fits between the margins of the narrowest screen, 4:3.
constexpr float SafeWidth = 960;

} // namespace Theme

} // namespace torvane
