#pragma once

#include "engine/ui/RectBehaviour.h"
#include "engine/ui/graphics/Modifiers.h"
#include "ui/framework/effects/UIEffectMaterialKey.h"

namespace Vell::UI {
class Graphic;
}

namespace Halcyra {

/// Hands its graphic the shared effect material of its key. The effect components of the object (`UIBlur`,
/// `UIGrayscale`, `UIInnerBevel`, `UIOverlayTexture`) share one of these, and each writes its own fields of the key.
class UIMaterialEffect : public Vell::UI::RectBehaviour, public Vell::UI::MaterialModifier {
 public:
  static void Describe(Vell::TypeBuilder<UIMaterialEffect>& type);

  /// The effect of an object, added when it has none; `cached` keeps it for the next call.
  static UIMaterialEffect& Of(const Vell::Component& effect, Vell::Ref<UIMaterialEffect>& cached);

  UIEffectMaterialKey MaterialKey() const { return materialKey; }
  /// A different key lets go of the material of the old one. It marks nothing dirty: call `MarkDirty`.
  void SetMaterialKey(const UIEffectMaterialKey& value);
  /// Changes some fields of the key and has the graphic take its material again.
  void Change(Vell::FunctionRef<void(UIEffectMaterialKey&)> change);
  /// Has the graphic pass its material through its modifiers again.
  void MarkDirty();

  /// The shared material while it is enabled and its key is not empty; otherwise the base material.
  Vell::Ref<Vell::Material> GetModifiedMaterial(const Vell::Ref<Vell::Material>& baseMaterial) override;

 private:
  Vell::UI::Graphic* TheGraphic();
  void LetGo();

  void OnCreate() override { TheGraphic(); }
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void Dispose() override;

  Vell::Ref<Vell::UI::Graphic> graphic;  ///< The graphic given the material; nil takes the one on the object.
  UIEffectMaterialKey materialKey;
  Vell::Ref<Vell::Material> material;  ///< One use of the shared material, once taken.
};

}  // namespace Halcyra
