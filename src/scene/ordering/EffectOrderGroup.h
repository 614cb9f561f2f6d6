#pragma once

#include <optional>
#include <vector>

#include "engine/object/Ref.h"

namespace Vell {
class GameObject;
class MeshRenderer;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// Gives world-space effects of one object name one shared sorting-order offset, so that copies of an effect draw
/// together and different effects draw in the order in which they first appeared: the first name gets 0, each
/// further one 10 more. The offset is added to each renderer's current order, so refreshing an object twice adds it
/// twice. An object without any renderer is passed over from then on, also after `OnGameStop`.
class EffectOrderGroup {
 public:
  static void Describe(Vell::TypeBuilder<EffectOrderGroup>& type);

  /// Adds the name's offset to every renderer of the object and below it, inactive ones too.
  static void RefreshRenderOrder(Vell::GameObject* effectObj);
  /// Forgets the names' offsets, but not the objects found without renderers.
  static void OnGameStop();
};

/// The same for GPU-instanced renderers, whose offsets grow by 3; the caller hands over the renderers.
class GPUInstancingOrderGroup {
 public:
  static void Describe(Vell::TypeBuilder<GPUInstancingOrderGroup>& type);

  /// Without an array it does nothing; with an empty one a new name still takes its offset.
  static void RefreshRenderOrder(Vell::GameObject* gameObject,
                                 const std::optional<std::vector<Vell::Ref<Vell::MeshRenderer>>>& renderer);
  /// Forgets the names' offsets.
  static void OnGameStop();
};

}  // namespace Halcyra
