#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Vector4.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
class Material;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
class Texture;
}  // namespace Vell

namespace Halcyra {

class AnimatorCull;
class GameObjectAttach;
class IActorRenderEffect;
enum class ActoRenderEffectType : int32_t;

/// Knows the renderers that make up an actor and the material each wears at each material quality, and switches the
/// actor's look: grey, a multi-colour tint, keywords, shadow casting, culling and attached effects. Every look works on
/// the renderers' clones from `MaterialMgr`; a change of quality or override dresses the renderers anew, which drops
/// the clones and with them every keyword and replaced texture (grey and multi-colour are applied again).
/// It also keeps the actor's render effects, at most one of each kind, and ticks them every frame.
class ActorRender final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ActorRender>& type);

  static constexpr int MATERIAL_QUALITY_PBR = 0;   ///< The physically based materials, for close views.
  static constexpr int MATERIAL_QUALITY_UI = 1;    ///< The materials for showing the actor in the UI.
  static constexpr int MATERIAL_QUALITY_HIGH = 2;  ///< The usual materials of the world.
  static constexpr int MATERIAL_QUALITY_LOW = 3;   ///< The cheapest materials, for weak devices.

  /// One renderer and its material for each quality.
  struct RenderItem {
    static void Describe(Vell::TypeBuilder<RenderItem>& type);

    Vell::Ref<Vell::Renderer> renderer;      ///< The renderer that wears the materials.
    Vell::Ref<Vell::Material> pbrMaterial;   ///< Quality 0; without it, `highMaterial`.
    Vell::Ref<Vell::Material> uiMaterial;    ///< Quality 1.
    Vell::Ref<Vell::Material> highMaterial;  ///< Quality 2; its instancing flag decides the instancing step.
    Vell::Ref<Vell::Material> lowMaterial;   ///< Quality 3; without it the entry is hidden at quality 2.
    bool notCastShadow = false;              ///< Never goes to the shadow-casting layer.
  };
  using RenderList = std::shared_ptr<std::vector<RenderItem>>;

  /// The list itself, shared with the scripts and the render effects.
  const RenderList& GetRenderList() const { return renderList; }
  /// Keeps the given list; nothing is applied until the next change of quality or override.
  void SetRenderList(const RenderList& list) { renderList = list; }
  /// Every entry's renderer in list order, empty ones included.
  std::vector<Vell::Ref<Vell::Renderer>> GetRenderers() const;
  /// The entries' mesh renderers, collected once when the component is created.
  const std::vector<Vell::Ref<Vell::MeshRenderer>>& GetMeshRenderers();
  /// The entries' skinned mesh renderers, in list order.
  std::vector<Vell::Ref<Vell::SkinnedMeshRenderer>> GetSkinnedMeshRenderers() const;
  /// The object's `AnimatorCull`, added when it has none.
  AnimatorCull& GetAnimatorCull();
  /// The actor's animator, found through its `AnimatorCull`; null when it has none.
  Vell::Animator* GetAnimator();

  /// -1 until one is applied.
  int GetMaterialQuality() const { return materialQuality; }
  /// Takes 0 to 3, and only a change; then dresses every renderer.
  void SetMaterialQuality(int quality);
  /// When set, every renderer wears it whatever the quality.
  void SetRenderOverrideMaterial(const Vell::Ref<Vell::Material>& material);
  /// Replaces the four materials of every entry of that renderer; applies nothing.
  void UpdateRender(const Vell::Ref<Vell::Renderer>& renderer, const Vell::Ref<Vell::Material>& pbr,
                    const Vell::Ref<Vell::Material>& ui, const Vell::Ref<Vell::Material>& high,
                    const Vell::Ref<Vell::Material>& low);

  /// Switches a keyword on every renderer's clone.
  void SetMaterialKeyword(const std::string& keyword, bool isEnable);
  /// Whether the clones show their high-definition textures, by the keyword "ENABLE_HD_TEX".
  bool IsHdTexture() const { return isHdTexture; }
  /// Switches the high-definition textures, when that is a change.
  void SetIsHdTexture(bool value);
  /// Switches the blending of light probes, by the keyword "_PROBE_BLEND"; `force` sets it even without a change.
  void SetIsLerpProbe(bool value, bool force);
  /// Whether the virtual light's direction was turned into the positive octant.
  bool GetIsChangeVirtualLightDir() const { return isChangeVirLight; }
  /// Turns the virtual light's direction on a change to true; nothing turns it back.
  void SetIsChangeVirtualLightDir(bool value);
  /// Turns "_VirtualLightDir" of every clone into the positive octant; nothing turns it back.
  void ChangeVirtualLightDir();
  /// Shows the actor in grey, through the post-effect slot.
  void SetIsGray(bool value);
  /// Tints the actor with a colour, through the post-effect slot.
  void SetIsMultiColor(bool value, Vell::Color color);
  /// The one post-effect slot: grey (1), multi-colour (2) and dissolve (3) take turns in it.
  void SetPostEffect(bool isEnable, int type, Vell::Vector4 param);

  /// Moves the renderers to the shadow-casting layer, or to the default one. While culled it only keeps the flag.
  void SetIsCastShadow(bool value);
  /// Hides the renderers on the invisible layer, stops the animator and switches off the attached effects.
  void SetIsCulled(bool value);
  bool IsCulled() const { return isCulled; }
  /// Switches the effects attached to the actor off or on, handing them the effect quality level; culled, they stay
  /// off.
  void SetIsDisableAllAttachEffects(bool disable, int qualityLevel);

  /// Gives every clone that main texture, remembering the one that it had.
  void SetMainTexture(const Vell::Ref<Vell::Texture>& texture);
  /// Puts back the main textures from before the first `SetMainTexture`.
  void ResetMainTexture();
  /// Dyeing is done by the materials themselves.
  void SetDyeingColor(bool /*isOn*/, Vell::Color /*color*/, const std::string& /*mask*/) {}

  /// Dissolves the actor away through the noise of that texture, from the start.
  void PlayDissolveEffect(const Vell::Ref<Vell::Texture>& texture);
  /// Fades the actor in or out over that many seconds, then calls back.
  void PlayFadeEffect(bool isFadeIn, float time, const Vell::Action& callback);
  /// Flashes the actor once, as when it is hit.
  void PlayBlinkEffect();
  /// Stops every render effect of the actor where it is, giving its materials back.
  void StopAllRenderEffects();
  /// The effect of that kind, made on first request with the current render list; null for an unknown kind.
  std::shared_ptr<IActorRenderEffect> GetRenderEffect(ActoRenderEffectType type);

  /// Lets the scene optimiser decide on instancing: where it forbids it the material's instancing goes off, and an
  /// instanced material refreshes the sorting order of the actor's mesh renderers.
  void TryEnableGPUInstancing(const Vell::Ref<Vell::Material>& material);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  /// A pooled or switched-off actor stops its render effects, so that it gives its materials back at once and comes
  /// back unfaded.
  void OnDisable() override { StopAllRenderEffects(); }

  void ApplyMaterials();
  int ShadowLayer(const RenderItem& item) const;
  void CollectAttachEffects();
  void ReapplyPostEffect(bool isEnable, int type, Vell::Vector4 param);

  RenderList renderList = std::make_shared<std::vector<RenderItem>>();  ///< The renderers and their materials.
  int materialQuality = -1;
  bool isCastShadow = false;
  bool isDisableAllAttachEffect = false;
  int effectQualityLevel = -1;
  bool isGray = false;
  bool isChangeVirLight = false;
  bool isHdTexture = false;
  bool isMultiColor = false;
  bool isCulled = false;
  Vell::Color multiColor{0, 0, 0, 0};          ///< The tint of the multi-colour look.
  Vell::Ref<Vell::Material> overrideMaterial;  ///< Worn by every renderer whatever the quality, when set.
  bool isChangeMainTex = false;
  std::unordered_map<Vell::Ref<Vell::Renderer>, Vell::Ref<Vell::Texture>> mainDir;
  std::optional<std::vector<Vell::Ref<GameObjectAttach>>> allAttachEffects;
  std::shared_ptr<std::vector<std::shared_ptr<IActorRenderEffect>>> rendEffects;
  std::optional<std::vector<Vell::Ref<Vell::MeshRenderer>>> meshRenderers;
  Vell::Ref<AnimatorCull> animatorCull;
  bool postEffectIsEnable = false;
  int postEffectType = 0;
  Vell::Vector4 postEffectParam{0, 0, 0, 0};
  bool isLerpProbe = false;
};

/// The material sets of a swappable skin part; only read through `RenderList`.
class SkinActorRender final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SkinActorRender>& type);

  /// The materials of one renderer of the part.
  struct RenderItem {
    static void Describe(Vell::TypeBuilder<RenderItem>& type);

    Vell::Ref<Vell::Material> highMaterial;  ///< Worn at high quality.
    Vell::Ref<Vell::Material> midMaterial;   ///< Worn at middle quality.
    Vell::Ref<Vell::Material> lowMaterial;   ///< Worn at low quality.
    Vell::Ref<Vell::Material> uiMaterial;    ///< Worn when the actor shows in the UI.
    bool notCastShadow = false;              ///< Never goes to the shadow-casting layer.
  };

  /// The part's material sets, one for each of its renderers.
  const std::shared_ptr<std::vector<RenderItem>>& RenderList() const { return renderList; }

 private:
  std::shared_ptr<std::vector<RenderItem>> renderList = std::make_shared<std::vector<RenderItem>>();
};

}  // namespace Halcyra
