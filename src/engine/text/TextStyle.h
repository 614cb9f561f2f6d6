#pragma once

#include <cstdint>

namespace Vell {

/// Bold and italic, as two bits.
enum class FontStyle : uint8_t { Normal, Bold, Italic, BoldAndItalic };

/// One of the nine places in a rectangle, in row order.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// What happens to a line that is wider than its area.
enum class HorizontalWrapMode { Wrap, Overflow };

/// What happens to the lines that lie below the area.
enum class VerticalWrapMode { Truncate, Overflow };

constexpr bool IsBold(FontStyle style) { return (static_cast<int>(style) & 1) != 0; }
constexpr bool IsItalic(FontStyle style) { return (static_cast<int>(style) & 2) != 0; }

/// 0 for the left anchors, 0.5 for the centred ones, 1 for the right ones.
constexpr float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) / 2; }

/// 0 for the upper anchors, 0.5 for the middle ones, 1 for the lower ones.
constexpr float VerticalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) / 2; }

}  // namespace Vell
