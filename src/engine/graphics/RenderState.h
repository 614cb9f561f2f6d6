#pragma once

namespace Vell {

// Materials store these as numbers, so the values are part of the content format.

/// What a colour is multiplied by in blending.
enum class BlendFactor {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha,
};

/// How the two weighted colours are combined.
enum class BlendOperation { Add, Subtract, ReverseSubtract, Min, Max };

/// When a depth or stencil test passes.
enum class Comparison { Off, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

/// Which faces are not drawn. A front face's corners run clockwise on the screen.
enum class CullMode { Off, Front, Back };

/// What becomes of a stencil value.
enum class StencilOperation { Keep, Zero, Replace, Increment, Decrement, Invert, IncrementWrap, DecrementWrap };

/// The bits of a colour mask.
struct ColorMask {
  static constexpr int Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15;
};

/// The named places in the drawing order; lower queues draw first.
struct RenderQueues {
  static constexpr int Background = 1000;
  static constexpr int Geometry = 2000;
  static constexpr int AlphaTest = 2450;
  static constexpr int LastOpaque = 2500;
  static constexpr int Transparent = 3000;
  static constexpr int Overlay = 4000;
};

}  // namespace Vell
