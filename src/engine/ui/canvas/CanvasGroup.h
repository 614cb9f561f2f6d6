#pragma once

#include "engine/ui/RectBehaviour.h"

namespace Vell::UI {

/// Fades, locks or lets pointers through all that is on its object and below it.
class CanvasGroup final : public RectBehaviour {
 public:
  /// What the groups at and above an object come to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  static void Describe(TypeBuilder<CanvasGroup>& type);

  static Effect EffectOn(const Transform& transform);

  /// Held between 0 and 1.
  float Alpha() const { return alpha; }
  void SetAlpha(float value);
  /// False makes every widget on the object and below it refuse input, as if it were switched off.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /// False lets pointers pass through everything on the object and below it to what lies behind.
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value);
  /// True makes the group the last that counts: the groups above it neither fade nor lock what is below it.
  bool IgnoreParentGroups() const { return ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value);

 private:
  void OnEnable() override { AnnounceChange(); }
  void OnDisable() override { AnnounceChange(); }
  void AnnounceChange() const;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace Vell::UI
