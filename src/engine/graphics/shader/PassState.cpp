/*
 * Fills in the state of an opaque pass on top of an array that starts as zeros, so a slot not set
 * here, such as the depth offset, stays 0.
 */
#include "engine/graphics/shader/PassState.h"

#include "engine/graphics/RenderState.h"

namespace Vell {

StateValues::StateValues() {
  const auto set = [this](StateSlot slot, auto value) { (*this)[slot] = static_cast<float>(value); };
  set(StateSlot::SourceBlend, BlendFactor::One);
  set(StateSlot::SourceAlphaBlend, BlendFactor::One);
  set(StateSlot::Cull, CullMode::Back);
  set(StateSlot::DepthWrite, true);
  set(StateSlot::DepthTest, Comparison::LessEqual);
  set(StateSlot::ColorMask, ColorMask::All);
  set(StateSlot::StencilTest, Comparison::Always);
  set(StateSlot::StencilReadMask, 255);
  set(StateSlot::StencilWriteMask, 255);
}

}  // namespace Vell
