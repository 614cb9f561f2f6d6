#pragma once

#include <cstdint>

namespace Vell {

/// Bold and italic, as two bits.
enum class FontStyle : uint8_t {
  Normal,        ///< Upright and regular.
  Bold,          ///< Heavier strokes.
  Italic,        ///< Slanted.
  BoldAndItalic  ///< Heavier and slanted.
};

/// One of the nine places in a rectangle, in row order.
enum class TextAnchor {
  UpperLeft,     ///< The top left corner.
  UpperCenter,   ///< The middle of the top edge.
  UpperRight,    ///< The top right corner.
  MiddleLeft,    ///< The middle of the left edge.
  MiddleCenter,  ///< The centre.
  MiddleRight,   ///< The middle of the right edge.
  LowerLeft,     ///< The bottom left corner.
  LowerCenter,   ///< The middle of the bottom edge.
  LowerRight     ///< The bottom right corner.
};

/// What happens to a line that is wider than its area.
enum class HorizontalWrapMode {
  Wrap,     ///< It breaks onto further lines.
  Overflow  ///< It runs on past the area's edge.
};

/// What happens to the lines that lie below the area.
enum class VerticalWrapMode {
  Truncate,  ///< They are not drawn.
  Overflow   ///< They are drawn below the area's edge.
};

constexpr bool IsBold(FontStyle style) { return (static_cast<int>(style) & 1) != 0; }
constexpr bool IsItalic(FontStyle style) { return (static_cast<int>(style) & 2) != 0; }

/// 0 for the left anchors, 0.5 for the centred ones, 1 for the right ones.
constexpr float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) / 2; }

/// 0 for the upper anchors, 0.5 for the middle ones, 1 for the lower ones.
constexpr float VerticalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) / 2; }

}  // namespace Vell
