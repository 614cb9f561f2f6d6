/*
 * Gives image effects their shader, their material and their blit. GetMaterial makes the material
 * on demand through GenerateMaterial and Adopt, and Draw asks for it at each render.
 */
#include "environment/effects/PostEffectBase.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

PostEffectBase::PostEffectBase(std::string_view defaultShader) {
  static_cast<Ref<Shader>&>(shader) = Shader::Find(defaultShader);
}

Ref<Material> PostEffectBase::GenerateMaterial(const Ref<Shader>& shader) {
  if (!shader || !shader->IsSupported()) return nullptr;
  Ref<Material> generated = Material::New(shader);
  generated->SetHideFlags(HideFlags::DontSave);
  return generated;
}

Ref<Material> PostEffectBase::GetMaterial() {
  // A failed attempt leaves `material` null, so the next call tries again and picks up a shader
  // set since. Once a material exists, a change of `shader` does not replace it.
  if (!material) Adopt(GenerateMaterial(shader));
  return material;
}

void PostEffectBase::Adopt(Ref<Material> value) {
  // `material` is set first, because the move empties `value`, and so that it no longer points at
  // the old material when `made` lets that go.
  material = value;
  made = std::move(value);
}

void PostEffectBase::Draw(RenderTexture& source, RenderTexture* destination) {
  // A missing destination is the screen, and a missing material must not lose the picture.
  const Ref<Material> drawing = GetMaterial();
  Graphics::Blit(Ref<Texture>(&source), Ref<RenderTexture>(destination), drawing, -1);
}

// Reading `_Material` goes through GetMaterial and so may create the material, whereas `_material`
// shows only what is there.
void PostEffectBase::Describe(TypeBuilder<PostEffectBase>& type) {
  type.Field("shader", &PostEffectBase::shader)
      .Property(
          "shader", [](const PostEffectBase& self) -> Ref<Shader> { return self.shader; },
          [](PostEffectBase& self, const Ref<Shader>& value) { static_cast<Ref<Shader>&>(self.shader) = value; })
      .PublicField("_material", &PostEffectBase::material)
      .Property("_Material", &PostEffectBase::GetMaterial);
}

void KyrnShaderPostEffectBase::Describe(TypeBuilder<KyrnShaderPostEffectBase>& type) { type.Unnamed(); }

}  // namespace Halcyra
