#pragma once

#include "engine/ui/RectBehaviour.h"
#include "engine/ui/graphics/Modifiers.h"

namespace Vell::UI {

class Graphic;

/// A mesh modifier that has its graphic rebuilt when it is enabled or disabled.
/// `ModifyMesh` comes while it is disabled too, and usually begins by asking `IsActiveAndEnabled`.
class MeshEffect : public RectBehaviour, public MeshModifier {
 public:
  static void Describe(TypeBuilder<MeshEffect>& type);

  /// The graphic on its object, or null.
  Graphic* GetGraphic() const;
  /// Has that graphic, if any, build its mesh again.
  void SetVerticesDirty() const;

  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }

 protected:
  MeshEffect() = default;
};

}  // namespace Vell::UI
