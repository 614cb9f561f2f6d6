/*
 * Translates a batch's texture, clip rectangle and stencil use into shader properties, and
 * supplies the shared default material.
 */
#include "engine/ui/canvas/DrawState.h"

#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace Vell::UI {
namespace {

struct Defaults {
  Ref<Material> material;
};

StencilOperation OperationOf(StencilUse::Role role) {
  if (role == StencilUse::Role::Content) return StencilOperation::Keep;
  // Both ways of raising count up; they differ only in whether colour is written.
  return role == StencilUse::Role::Lower ? StencilOperation::Decrement : StencilOperation::Increment;
}

}  // namespace

void DrawState::WriteTo(PropertyBlock& block) const {
  static const PropertyId mainTexture("_MainTex");
  static const PropertyId clipRect("_UIClipRect");
  static const PropertyId clips("_UIClips");
  static const PropertyId alphaCutoff("_UIAlphaCutoff");
  static const PropertyId reference("_Stencil");
  static const PropertyId comparison("_StencilComp");
  static const PropertyId operation("_StencilOp");
  static const PropertyId colorMask("_ColorMask");
  using Role = StencilUse::Role;

  // The block is reused from batch to batch, so an earlier texture or clip would otherwise linger.
  block.Clear();
  if (texture) block.SetTexture(mainTexture, texture);
  if (clip) {
    block.SetFloat(clips, 1);
    block.SetVector(clipRect, {clip->x, clip->y, clip->XMax(), clip->YMax()});
  }
  if (stencil == StencilUse()) return;
  // A mask at depth 1 tests for 1 and raises it to 2, so its closing pass must test for 2 to bring
  // it back to 1.
  block.SetInt(reference, stencil.role == Role::Lower ? stencil.depth + 1 : stencil.depth);
  block.SetInt(comparison, static_cast<int>(Comparison::Equal));
  block.SetInt(operation, static_cast<int>(OperationOf(stencil.role)));
  if (stencil.role != Role::Content) block.SetFloat(alphaCutoff, 0.001f);
  // With no colour channel written, the pass changes the stencil without showing.
  if (stencil.role == Role::RaiseUnseen || stencil.role == Role::Lower) block.SetInt(colorMask, 0);
}

Ref<Material> DefaultMaterial() {
  Ref<Material>& material = Singleton<Defaults>::Instance().material;
  // Made on first use, and again if the reference has become empty.
  if (!material) material = Material::New(Shader::Find("UI/Default"));
  return material;
}

}  // namespace Vell::UI
