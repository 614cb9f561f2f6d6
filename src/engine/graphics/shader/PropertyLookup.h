#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/graphics/shader/PassState.h"

namespace Vell {

struct DrawCall;
class PropertyBlock;
struct ShaderSource;
class Texture;

/// Finds each property of one draw in the block that ranks highest.
class PropertyLookup {
 public:
  /// The draw's own, the renderer's, the material's, the shader's defaults and the global one.
  static constexpr size_t BlockCount = 5;
  using Stamps = std::array<uint64_t, BlockCount>;

  PropertyLookup(const DrawCall& call, const ShaderSource& shader);

  /// Empty when no block has the property.
  std::span<const float> Numbers(PropertyId id) const;

  /// The texture for a sampler of that shape, or else the shader's default.
  Texture& TextureFor(PropertyId id, bool cube) const;

  StateValues Resolve(const PassState& state) const;

  /// Lookups with the same stamps find the same numbers.
  Stamps BlockStamps() const;

 private:
  const ShaderSource& shader;
  std::array<const PropertyBlock*, BlockCount> blocks;  ///< The first two may be null.
};

}  // namespace Vell
