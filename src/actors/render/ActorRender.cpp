/*
 * Turns an actor's flags into materials, keywords, layers and running effects on the renderers of
 * one shared list. Dressing goes through ApplyMaterials, which picks the override or the material
 * of the current quality; the look setters write into the clones that MaterialMgr hands out, so
 * they act on top of the last dressing. Culling, shadow casting and the effect switch read each
 * other's flags, so that they can be called in any order without showing a culled actor. Render
 * effects are made on request and stepped from OnUpdate.
 */
#include "actors/render/ActorRender.h"

#include "actors/render/ActorRenderEffects.h"
#include "core/layers/GameLayers.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/List.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/attach/GameObjectAttach.h"
#include "scene/culling/AnimatorCull.h"
#include "scene/materials/MaterialMgr.h"
#include "scene/optimiser/SceneOptimizeMgr.h"
#include "scene/ordering/EffectOrderGroup.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Below this squared distance two colours or parameters count as equal.
constexpr float sameValue = 1e-10F;

// Left squared to save the root, so the limit of 1e-10 stands for a distance of 0.00001.
float SquaredDistance(const Vector4& a, const Vector4& b) {
  const Vector4 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w;
}

// Lets colours use the same comparison as parameters and go straight into the post-effect
// parameter.
Vector4 AsVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

/// Moves the object only to a layer that the layer table has.
void MoveToLayer(Renderer& renderer, int layer) {
  if (layer >= 0) renderer.GetGameObject().SetLayer(layer);
}

}  // namespace

// Fills both caches early. With white as the stored tint, a first SetIsMultiColor(false, white)
// counts as no change.
void ActorRender::OnCreate() {
  multiColor = Color::White;
  CollectAttachEffects();
  GetMeshRenderers();
}

void ActorRender::OnUpdate() {
  if (!rendEffects) return;
  // An effect's callback may add another kind, so walk by index over a list that grows.
  const auto effects = rendEffects;
  // The size is read anew on each pass, so an effect added during the walk gets its first update
  // in the same frame.
  for (size_t i = 0; i < effects->size(); ++i) {
    // A copy of the pointer, not a reference into the vector: an effect added by the update can
    // move the vector's storage, and the copy also keeps the effect alive until its update
    // returns.
    const std::shared_ptr<IActorRenderEffect> effect = (*effects)[i];
    effect->UpdateEffect();
  }
}

std::vector<Ref<Renderer>> ActorRender::GetRenderers() const {
  std::vector<Ref<Renderer>> renderers;
  if (!renderList) return renderers;
  renderers.reserve(renderList->size());
  for (const RenderItem& item : *renderList) renderers.push_back(item.renderer);
  return renderers;
}

// The first call fixes the result, even when it is empty; SetRenderList does not refill it.
// Entries whose renderer is of another kind are left out.
const std::vector<Ref<MeshRenderer>>& ActorRender::GetMeshRenderers() {
  if (meshRenderers) return *meshRenderers;
  meshRenderers.emplace();
  if (renderList) {
    for (const RenderItem& item : *renderList) {
      if (const Ref<MeshRenderer> mesh = item.renderer.As<MeshRenderer>()) meshRenderers->push_back(mesh);
    }
  }
  return *meshRenderers;
}

// Built anew on each call, unlike the mesh renderers, so it follows a list set later.
std::vector<Ref<SkinnedMeshRenderer>> ActorRender::GetSkinnedMeshRenderers() const {
  std::vector<Ref<SkinnedMeshRenderer>> skinned;
  if (!renderList) return skinned;
  for (const RenderItem& item : *renderList) {
    if (const Ref<SkinnedMeshRenderer> renderer = item.renderer.As<SkinnedMeshRenderer>()) skinned.push_back(renderer);
  }
  return skinned;
}

// May add a component to the object on first use, then keeps the reference. Culling and
// GetAnimator both come through here.
AnimatorCull& ActorRender::GetAnimatorCull() {
  if (!animatorCull) animatorCull = &GetGameObject().GetOrAddComponent<AnimatorCull>();
  return *animatorCull;
}

Animator* ActorRender::GetAnimator() { return GetAnimatorCull().TryInitAnimator(); }

void ActorRender::SetMaterialQuality(int quality) {
  // The range test relies on the four constants staying consecutive, with PBR lowest and LOW
  // highest. The initial -1 differs from all of them, so the first valid call gets through; a 4 or
  // a -1 is ignored.
  if (quality < MATERIAL_QUALITY_PBR || quality > MATERIAL_QUALITY_LOW || quality == materialQuality) return;
  materialQuality = quality;
  ApplyMaterials();
}

// Passing an empty reference takes the override off, and the renderers are then dressed by quality
// again.
void ActorRender::SetRenderOverrideMaterial(const Ref<Material>& material) {
  if (material == overrideMaterial) return;
  overrideMaterial = material;
  ApplyMaterials();
}

void ActorRender::ApplyMaterials() {
  if (!renderList) return;
  MaterialMgr& manager = MaterialMgr::Instance();
  for (const RenderItem& item : *renderList) {
    Renderer* renderer = item.renderer.Get();
    if (renderer == nullptr) continue;
    // An override skips the whole quality step: neither the enabled state nor instancing is
    // touched, and the renderer stays shown or hidden as it was.
    if (overrideMaterial) {
      manager.SetSharedMaterial(renderer, overrideMaterial);
      continue;
    }
    const Ref<Material>* chosen = nullptr;
    switch (materialQuality) {
      case MATERIAL_QUALITY_PBR:
        // Only this quality has a fallback; the other three hand on their material even when it is
        // empty.
        chosen = item.pbrMaterial ? &item.pbrMaterial : &item.highMaterial;
        break;
      case MATERIAL_QUALITY_UI:
        chosen = &item.uiMaterial;
        break;
      case MATERIAL_QUALITY_HIGH:
        chosen = &item.highMaterial;
        break;
      case MATERIAL_QUALITY_LOW:
        chosen = &item.lowMaterial;
        break;
      default:
        // Reached while no quality has been applied yet (-1): the renderer keeps what it wears and
        // its enabled state.
        continue;
    }
    // Quality 2, not 3, hides an entry without a low material; the templates are made for that.
    renderer->SetEnabled(materialQuality != MATERIAL_QUALITY_HIGH || static_cast<bool>(item.lowMaterial));
    // Looks at the high material whichever quality was chosen above.
    TryEnableGPUInstancing(item.highMaterial);
    manager.SetSharedMaterial(renderer, *chosen);
  }
  // Under an override the looks are not written, but their flags stay set, so taking the override
  // off runs this method again and brings them back.
  if (overrideMaterial) return;
  // The new materials dropped the clones that carried the grey or multi-colour look.
  if (isGray) ReapplyPostEffect(true, 1, Vector4::Zero);
  // Comes after grey, so that multi-colour wins the single slot when both are on.
  // ReapplyPostEffect is called directly because SetPostEffect would find its stored values
  // unchanged and return without writing to the new clones.
  if (isMultiColor) ReapplyPostEffect(true, 2, AsVector(multiColor));
}

// Works on the material it is given, not on a clone, so switching instancing off reaches
// everything that shares it. Nothing here switches instancing on: where the optimiser allows it,
// the material's own flag decides whether the order is refreshed.
void ActorRender::TryEnableGPUInstancing(const Ref<Material>& material) {
  if (!material) return;
  if (!SceneOptimizeMgr::GetIsEnableGPUInstancing()) {
    material->SetInstancing(false);
  } else if (material->Instancing()) {
    GPUInstancingOrderGroup::RefreshRenderOrder(&GetGameObject(), GetMeshRenderers());
  }
}

// The new materials show at the next real change of quality or override; setting the current
// quality again returns early and does not bring them on. The loop does not stop at the first
// match, as a renderer may be listed more than once.
void ActorRender::UpdateRender(const Ref<Renderer>& renderer, const Ref<Material>& pbr, const Ref<Material>& ui,
                               const Ref<Material>& high, const Ref<Material>& low) {
  if (!renderer || !renderList) return;
  for (RenderItem& item : *renderList) {
    if (item.renderer != renderer) continue;
    item.pbrMaterial = pbr;
    item.uiMaterial = ui;
    item.highMaterial = high;
    item.lowMaterial = low;
  }
}

// Writes only to the clones worn now and records nothing, so a keyword set here has to be set
// again after the renderers are dressed anew.
void ActorRender::SetMaterialKeyword(const std::string& keyword, bool isEnable) {
  if (!renderList) return;
  const PropertyId id(keyword);
  for (const RenderItem& item : *renderList) {
    if (!item.renderer) continue;
    if (const Ref<Material> clone = MaterialMgr::Instance().GetClonedMaterial(item.renderer.Get())) {
      clone->SetKeyword(id, isEnable);
    }
  }
}

void ActorRender::SetIsHdTexture(bool value) {
  if (value == isHdTexture) return;
  isHdTexture = value;
  SetMaterialKeyword("ENABLE_HD_TEX", value);
}

void ActorRender::SetIsLerpProbe(bool value, bool force) {
  // Dressing the renderers anew loses the keyword while isLerpProbe keeps its value; force lets a
  // caller write it again in that case.
  if (value == isLerpProbe && !force) return;
  isLerpProbe = value;
  SetMaterialKeyword("_PROBE_BLEND", value);
}

void ActorRender::SetIsChangeVirtualLightDir(bool value) {
  if (value == isChangeVirLight) return;
  isChangeVirLight = value;
  // A change back to false runs this too, which leaves a clone that was already turned as it is.
  ChangeVirtualLightDir();
}

void ActorRender::ChangeVirtualLightDir() {
  if (!renderList) return;
  const PropertyId direction("_VirtualLightDir");
  for (const RenderItem& item : *renderList) {
    if (!item.renderer) continue;
    if (const Ref<Material> clone = MaterialMgr::Instance().GetClonedMaterial(item.renderer.Get())) {
      const Vector4 value = clone->GetVector(direction);
      // Makes each component positive, so (-0.5, 1, -0.2, 0) becomes (0.5, 1, 0.2, 0). Doing it
      // twice gives the same result.
      clone->SetVector(direction, {std::abs(value.x), std::abs(value.y), std::abs(value.z), std::abs(value.w)});
    }
  }
}

void ActorRender::SetIsGray(bool value) {
  if (value == isGray) return;
  isGray = value;
  SetPostEffect(isGray, 1, Vector4::Zero);
}

void ActorRender::SetIsMultiColor(bool value, Color color) {
  // The colour counts only beyond rounding noise: a difference of 0.001 in one channel gives
  // 0.000001, which is above the limit and is applied.
  if (value == isMultiColor && SquaredDistance(AsVector(color), AsVector(multiColor)) < sameValue) return;
  isMultiColor = value;
  multiColor = color;
  SetPostEffect(isMultiColor, 2, AsVector(multiColor));
}

// Skips the walk over the clones when the slot already holds this state. The comparison is with
// the last request, not with the materials, so new clones need ReapplyPostEffect.
void ActorRender::SetPostEffect(bool isEnable, int type, Vector4 param) {
  if (isEnable == postEffectIsEnable && type == postEffectType && SquaredDistance(param, postEffectParam) < sameValue) {
    return;
  }
  ReapplyPostEffect(isEnable, type, param);
}

void ActorRender::ReapplyPostEffect(bool isEnable, int type, Vector4 param) {
  // Stored before the list is checked, so that the next SetPostEffect compares with this request
  // in any case.
  postEffectIsEnable = isEnable;
  postEffectType = type;
  postEffectParam = param;
  if (!renderList) return;
  static const PropertyId keyword("ENABLE_POST_EFFECT");
  static const PropertyId typeId("_PostEffectType");
  static const PropertyId paramId("_PostEffectParam");
  for (const RenderItem& item : *renderList) {
    if (!item.renderer) continue;
    const Ref<Material> clone = MaterialMgr::Instance().GetClonedMaterial(item.renderer.Get());
    if (!clone) continue;
    clone->SetKeyword(keyword, isEnable);
    // Switched off, the clone keeps its old type and parameter; the next enabling writes both
    // again.
    if (!isEnable) continue;
    clone->SetFloat(typeId, static_cast<float>(type));
    clone->SetVector(paramId, param);
  }
}

// Both flags must agree: an entry marked notCastShadow stays on the default layer even while the
// actor casts shadows.
int ActorRender::ShadowLayer(const RenderItem& item) const {
  return isCastShadow && !item.notCastShadow ? GameLayers::CastShadow() : GameLayers::Default();
}

void ActorRender::SetIsCastShadow(bool value) {
  isCastShadow = value;
  // A culled actor stays on the invisible layer; un-culling applies the flag.
  if (isCulled || !renderList) return;
  for (const RenderItem& item : *renderList) {
    if (item.renderer) MoveToLayer(*item.renderer, ShadowLayer(item));
  }
}

void ActorRender::SetIsCulled(bool value) {
  if (value == isCulled) return;
  isCulled = value;
  // Adds an AnimatorCull if the object has none, so culling can change the object's components.
  GetAnimatorCull().SetIsCulled(value);
  if (renderList) {
    for (const RenderItem& item : *renderList) {
      if (item.renderer) MoveToLayer(*item.renderer, value ? GameLayers::Invisible() : ShadowLayer(item));
    }
  }
  // Guarantees that the optional below holds a list before it is dereferenced.
  CollectAttachEffects();
  // Effects that the scripts switched off stay off when the actor comes back into view.
  for (const Ref<GameObjectAttach>& attach : *allAttachEffects) {
    // Either reason keeps an effect off: after un-culling, an actor whose effects were disabled by
    // SetIsDisableAllAttachEffects still passes true here.
    if (attach) attach->SetIsDisableEffect(isCulled || isDisableAllAttachEffect);
  }
}

void ActorRender::SetIsDisableAllAttachEffects(bool disable, int qualityLevel) {
  // A new quality level alone is enough to go on, as the effects are handed the level along with
  // the switch.
  if (disable == isDisableAllAttachEffect && qualityLevel == effectQualityLevel) return;
  isDisableAllAttachEffect = disable;
  effectQualityLevel = qualityLevel;
  CollectAttachEffects();
  // A culled actor keeps its effects off whatever the scripts ask.
  for (const Ref<GameObjectAttach>& attach : *allAttachEffects) {
    if (attach) attach->SetIsSceneOptimize(isCulled || isDisableAllAttachEffect, effectQualityLevel);
  }
}

// Collects once, from the children present at that moment; the optional tells "not collected yet"
// from "none found". Effects attached later are not in the list.
void ActorRender::CollectAttachEffects() {
  if (allAttachEffects) return;
  allAttachEffects.emplace();
  for (GameObjectAttach* attach : GetGameObject().GetComponentsInChildren<GameObjectAttach>()) {
    allAttachEffects->emplace_back(attach);
  }
}

void ActorRender::SetMainTexture(const Ref<Texture>& texture) {
  if (!renderList) return;
  for (const RenderItem& item : *renderList) {
    if (!item.renderer) continue;
    const Ref<Material> clone = MaterialMgr::Instance().GetClonedMaterial(item.renderer.Get());
    if (!clone) continue;
    // Keeps the first entry for a renderer: with texture A worn, setting B and then C still
    // remembers A, and the reset puts A back.
    mainDir.try_emplace(item.renderer, clone->MainTexture());
    // Set inside the loop, so it turns true only when some clone really got the texture.
    isChangeMainTex = true;
    clone->SetMainTexture(texture);
  }
}

void ActorRender::ResetMainTexture() {
  if (isChangeMainTex) {
    for (const auto& [renderer, texture] : mainDir) {
      if (!renderer) continue;
      // The renderer's own material: after a quality change it wears a shared asset, which other actors wear too.
      const Ref<Material> material = MaterialMgr::Instance().GetClonedMaterial(renderer.Get());
      // Writes only where the texture differs, so a clone that already shows the remembered one is
      // left alone.
      if (material && material->MainTexture() != texture) material->SetMainTexture(texture);
    }
  }
  isChangeMainTex = false;
  // Forgets the old textures, so that the next SetMainTexture remembers the ones worn then.
  mainDir.clear();
}

// At most one effect of each kind exists, because an existing one is returned before a new one is
// made. It is not made again after SetRenderList.
std::shared_ptr<IActorRenderEffect> ActorRender::GetRenderEffect(ActoRenderEffectType type) {
  if (!rendEffects) rendEffects = std::make_shared<std::vector<std::shared_ptr<IActorRenderEffect>>>();
  for (const std::shared_ptr<IActorRenderEffect>& effect : *rendEffects) {
    if (effect->GetEffectType() == type) return effect;
  }
  std::shared_ptr<IActorRenderEffect> made;
  switch (type) {
    case ActoRenderEffectType::DissolveEffect:
      made = std::make_shared<ActorRenderDissolveEffect>(renderList);
      break;
    case ActoRenderEffectType::FadeEffect:
      made = std::make_shared<ActorRenderFadeEffect>(renderList);
      break;
    case ActoRenderEffectType::BlinkEffect:
      made = std::make_shared<ActorRenderBlinkEffect>(renderList);
      break;
    default:
      // Leaves before the push, so the list never holds a null pointer; the loops that update and
      // stop the effects call through its entries unchecked.
      return nullptr;
  }
  rendEffects->push_back(made);
  return made;
}

void ActorRender::PlayDissolveEffect(const Ref<Texture>& texture) {
  // The cast holds because GetRenderEffect makes exactly this class for this kind, and the kind is
  // one that it knows, so the result is not null. The same goes for the fade and blink casts.
  auto& effect = static_cast<ActorRenderDissolveEffect&>(*GetRenderEffect(ActoRenderEffectType::DissolveEffect));
  // Stopping first ends a dissolve still under way before its texture is exchanged.
  effect.StopEffect();
  effect.SetTexture(texture);
  effect.PlayEffect();
}

// Does not stop a running fade itself; the one fade effect gets the new request directly.
void ActorRender::PlayFadeEffect(bool isFadeIn, float time, const Action& callback) {
  auto& effect = static_cast<ActorRenderFadeEffect&>(*GetRenderEffect(ActoRenderEffectType::FadeEffect));
  effect.PlayEffect(isFadeIn, time, callback);
}

void ActorRender::PlayBlinkEffect() {
  static_cast<ActorRenderBlinkEffect&>(*GetRenderEffect(ActoRenderEffectType::BlinkEffect)).PlayEffect();
}

// The effects stay in the list after stopping, so a later Play call uses the same objects again.
// The walk goes by index with a copied pointer for the same reason as in OnUpdate.
void ActorRender::StopAllRenderEffects() {
  if (!rendEffects) return;
  const auto effects = rendEffects;
  for (size_t i = 0; i < effects->size(); ++i) {
    const std::shared_ptr<IActorRenderEffect> effect = (*effects)[i];
    effect->StopEffect();
  }
}

void ActorRender::RenderItem::Describe(TypeBuilder<RenderItem>& type) {
  type.ScriptName("ActorRender.RenderItem")
      .PublicField("renderer", &RenderItem::renderer)
      .PublicField("pbrMaterial", &RenderItem::pbrMaterial)
      .PublicField("uiMaterial", &RenderItem::uiMaterial)
      .PublicField("highMaterial", &RenderItem::highMaterial)
      .PublicField("lowMaterial", &RenderItem::lowMaterial)
      .PublicField("notCastShadow", &RenderItem::notCastShadow);
}

// The list is reachable both as a property and as a method, through one getter that hands out the
// shared pointer, so a change to its entries is seen by this component too. SetIsLerpProbe and
// PlayFadeEffect are registered with an extra value that fits their last parameter.
void ActorRender::Describe(TypeBuilder<ActorRender>& type) {
  type.Field("renderList", &ActorRender::renderList)
      .Field("multiColor", &ActorRender::multiColor)
      .Field("overrideMaterial", &ActorRender::overrideMaterial)
      .Constant("MATERIAL_QUALITY_PBR", MATERIAL_QUALITY_PBR)
      .Constant("MATERIAL_QUALITY_UI", MATERIAL_QUALITY_UI)
      .Constant("MATERIAL_QUALITY_HIGH", MATERIAL_QUALITY_HIGH)
      .Constant("MATERIAL_QUALITY_LOW", MATERIAL_QUALITY_LOW)
      .Property("RenderList", &ActorRender::GetRenderList)
      .Method("GetRenderList", &ActorRender::GetRenderList)
      .Method("SetRenderList", &ActorRender::SetRenderList)
      .Method("GetRenderers", &ActorRender::GetRenderers)
      .Method("GetMeshRenderers", &ActorRender::GetMeshRenderers)
      .Method("GetSkinnedMeshRenderers", &ActorRender::GetSkinnedMeshRenderers)
      .Method("GetAnimatorCull", &ActorRender::GetAnimatorCull)
      .Method("GetAnimator", &ActorRender::GetAnimator)
      .Method("GetMaterialQuality", &ActorRender::GetMaterialQuality)
      .Method("SetMaterialQuality", &ActorRender::SetMaterialQuality)
      .Method("SetRenderOverrideMaterial", &ActorRender::SetRenderOverrideMaterial)
      .Method("UpdateRender", &ActorRender::UpdateRender)
      .Method("SetMaterialKeyword", &ActorRender::SetMaterialKeyword)
      .Method("SetIsHdTexture", &ActorRender::SetIsHdTexture)
      .Method("SetIsLerpProbe", &ActorRender::SetIsLerpProbe, false)
      .Method("SetIsChangeVirtualLightDir", &ActorRender::SetIsChangeVirtualLightDir)
      .Method("GetIsChangeVirtualLightDir", &ActorRender::GetIsChangeVirtualLightDir)
      .Method("ChangeVirtualLightDir", &ActorRender::ChangeVirtualLightDir)
      .Method("SetIsGray", &ActorRender::SetIsGray)
      .Method("SetIsMultiColor", &ActorRender::SetIsMultiColor)
      .Method("SetPostEffect", &ActorRender::SetPostEffect)
      .Method("SetIsCastShadow", &ActorRender::SetIsCastShadow)
      .Method("SetIsCulled", &ActorRender::SetIsCulled)
      .Method("SetIsDisableAllAttachEffects", &ActorRender::SetIsDisableAllAttachEffects)
      .Method("SetMainTexture", &ActorRender::SetMainTexture)
      .Method("ResetMainTexture", &ActorRender::ResetMainTexture)
      .Method("SetDyeingColor", &ActorRender::SetDyeingColor)
      .Method("PlayDissolveEffect", &ActorRender::PlayDissolveEffect)
      .Method("PlayFadeEffect", &ActorRender::PlayFadeEffect, Action{})
      .Method("PlayBlinkEffect", &ActorRender::PlayBlinkEffect)
      .Method("StopAllRenderEffects", &ActorRender::StopAllRenderEffects);
}

// Unlike the actor's own entries, these name no renderer, so an entry can be told apart only by
// its place in the list and its materials.
void SkinActorRender::RenderItem::Describe(TypeBuilder<RenderItem>& type) {
  type.ScriptName("SkinActorRender.RenderItem")
      .PublicField("highMaterial", &RenderItem::highMaterial)
      .PublicField("midMaterial", &RenderItem::midMaterial)
      .PublicField("lowMaterial", &RenderItem::lowMaterial)
      .PublicField("uiMaterial", &RenderItem::uiMaterial)
      .PublicField("notCastShadow", &RenderItem::notCastShadow);
}

// The property has a getter and no setter, but it hands out the shared list itself, not a copy of
// the entries.
void SkinActorRender::Describe(TypeBuilder<SkinActorRender>& type) {
  type.Field("renderList", &SkinActorRender::renderList).Property("RenderList", &SkinActorRender::RenderList);
}

}  // namespace Halcyra
