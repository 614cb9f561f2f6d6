/*
 * Draws full-screen passes through a material that is made from the shader at first need and then
 * kept. Both directional runs write one offset vector into that material and then go through the
 * plain run, so the offsets stay set until something writes them again.
 */
#include "scene/effects/EffectPass.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float spreadPerHeight = 512;

PropertyId OffsetsId() {
  static const PropertyId id = "_Offsets";
  return id;
}

}  // namespace

EffectPass::EffectPass(std::string_view defaultShader) : shader{Shader::Find(defaultShader)} {}

EffectPass& EffectPass::operator=(const EffectPass& other) {
  if (this == &other) return *this;
  // The old material belongs to the former shader, so it is dropped here and the next
  // `GetMaterial` makes one from the new shader.
  shader = other.shader;
  material.Reset();
  return *this;
}

bool EffectPass::IsUsable() const { return shader && shader->IsSupported(); }

const Ref<Material>& EffectPass::GetMaterial() {
  if (!material) {
    material = Material::New(shader);
    material->SetHideFlags(HideFlags::DontSave | HideFlags::DontUnload);
  }
  return material;
}

void EffectPass::Run(const Ref<Texture>& source, const Ref<RenderTexture>& destination) {
  Graphics::Blit(source, destination, GetMaterial(), 0);
}

void EffectPass::RunVertically(const Ref<Texture>& source, const Ref<RenderTexture>& destination, float spread) {
  GetMaterial()->SetVector(OffsetsId(), {0, spread / spreadPerHeight, 0, 0});
  Run(source, destination);
}

void EffectPass::RunHorizontally(const Ref<Texture>& source, const Ref<RenderTexture>& destination, float spread,
                                 float aspect) {
  // Dividing by the aspect keeps the step equally long on screen along both axes: at aspect 2, a
  // spread of 512 gives 0.5 of the width, which is the picture's height.
  GetMaterial()->SetVector(OffsetsId(), {spread / aspect / spreadPerHeight, 0, 0, 0});
  Run(source, destination);
}

float AspectOf(const Texture& texture) {
  return static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
}

}  // namespace Halcyra
