/*
 * Searches a draw's property blocks in the order the constructor lists them, and the first one
 * with a usable value wins. Resolve uses Numbers in this way to replace a pass's constants, and
 * keeps the constant where no block has the property. The lookup holds only pointers and a
 * reference, so the blocks and the shader must outlive it.
 */
#include "engine/graphics/shader/PropertyLookup.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/shader/DefaultTextures.h"

namespace Vell {

PropertyLookup::PropertyLookup(const DrawCall& call, const ShaderSource& shader)
    : shader(shader),
      blocks{call.properties, call.environment, &call.material->Values(), &shader.defaults, &Shader::Globals()} {}

std::span<const float> PropertyLookup::Numbers(PropertyId id) const {
  for (const PropertyBlock* block : blocks) {
    if (!block) continue;
    if (const auto numbers = block->Numbers(id); !numbers.empty()) return numbers;
  }
  return {};
}

Texture& PropertyLookup::TextureFor(PropertyId id, bool cube) const {
  const auto listed = shader.textures.find(id);
  const bool isListed = listed != shader.textures.end();
  // A texture that the shader lists skips the last block, the global one, so that the shader's
  // default outranks a global texture as it does for numbers.
  for (const PropertyBlock* block : std::span(blocks).first(isListed ? BlockCount - 1 : BlockCount)) {
    Texture* texture = block ? block->FindTexture(id) : nullptr;
    // A texture of the wrong shape or without width is passed over, and the lower blocks still get
    // their turn.
    if (texture && texture->IsCube() == cube && texture->Width() > 0) return *texture;
  }
  if (cube) return TextureOf(DefaultTexture::Cube);
  return TextureOf(isListed && listed->second != DefaultTexture::Cube ? listed->second : DefaultTexture::White);
}

StateValues PropertyLookup::Resolve(const PassState& state) const {
  StateValues resolved = state.constants;
  for (size_t slot = 0; slot < state.properties.size(); ++slot) {
    if (state.properties[slot] == PropertyId()) continue;
    if (const auto numbers = Numbers(state.properties[slot]); !numbers.empty()) resolved.values[slot] = numbers[0];
  }
  return resolved;
}

PropertyLookup::Stamps PropertyLookup::BlockStamps() const {
  Stamps stamps{};
  for (size_t i = 0; i < BlockCount; ++i) stamps[i] = blocks[i] ? blocks[i]->Stamp() : 0;
  return stamps;
}

}  // namespace Vell
