#pragma once

#include <unordered_map>

#include "engine/object/Behaviour.h"

namespace Vell {
class Renderer;
}

namespace Halcyra {

class UI3DDisplayRecord;

/// On a UI display's camera: before the camera culls, it moves the renderers of the shown object onto the display
/// layer, and it puts them back when the object is no longer shown. Renderers that are switched off when first met
/// are left as they are while that object stays shown.
class UI3DDisplayCamera final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UI3DDisplayCamera>& type);

  /// What the walk of the shown hierarchy knows of one transform.
  struct RendererItem {
    bool IsExisted = false;              ///< Met during the current walk.
    Vell::Ref<Vell::Renderer> Renderer;  ///< Its renderer, when that was enabled when first met.
    Vell::Ref<UI3DDisplayRecord> Record;
  };

  Vell::GameObject* DisplayObject() const { return displayObject.Get(); }
  /// Showing another object first gives the old one's renderers back.
  void SetDisplayObject(Vell::GameObject* value);
  /// The engine layer that the shown object is put on and that this camera alone draws.
  int DisplayLayer() const { return displayLayer; }
  void SetDisplayLayer(int value) { displayLayer = value; }

  /// Ends the records of the transform and all below it, active or not, which restores their renderers.
  void ResetRenderer(Vell::Transform& transform);
  /// Forgets the transform and all below it.
  void RemoveFromCache(Vell::Transform& transform);

  /// What the last walk met; for tests and tools.
  const std::unordered_map<Vell::Ref<Vell::Transform>, RendererItem>& Cache() const { return cache; }

 private:
  void OnPreCull() override;
  void OnDisable() override;

  void Walk(Vell::Transform& transform, bool root);
  void GiveRecord(RendererItem& item, Vell::Transform& transform);
  /// The layer as a number from 0 to 31.
  int LayerNumber() const { return displayLayer & 31; }

  Vell::Ref<Vell::GameObject> displayObject;
  std::unordered_map<Vell::Ref<Vell::Transform>, RendererItem> cache;
  int displayLayer = 0;
};

}  // namespace Halcyra
