#pragma once

#include <array>

#include "engine/graphics/PropertyId.h"

namespace Vell {

/// The settings that make up a pass's render state.
enum class StateSlot {
  SourceBlend,
  DestinationBlend,
  SourceAlphaBlend,
  DestinationAlphaBlend,
  BlendOperation,
  Cull,
  DepthWrite,
  DepthTest,
  OffsetFactor,
  OffsetUnits,
  ColorMask,
  StencilReference,
  StencilTest,
  StencilPass,
  StencilFail,
  StencilDepthFail,
  StencilReadMask,
  StencilWriteMask,
  Count,
};

/// A number for each setting, as RenderState.h counts them. It starts as the state of an opaque pass.
struct StateValues {
  StateValues();

  float& operator[](StateSlot slot) { return values[static_cast<size_t>(slot)]; }
  float operator[](StateSlot slot) const { return values[static_cast<size_t>(slot)]; }
  bool operator==(const StateValues&) const = default;

  std::array<float, static_cast<size_t>(StateSlot::Count)> values{};
};

/// A pass's render state: constants, and the properties that stand in for some of them.
struct PassState {
  StateValues constants;
  std::array<PropertyId, static_cast<size_t>(StateSlot::Count)> properties{};
};

}  // namespace Vell
