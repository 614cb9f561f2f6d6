#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"

namespace Vell {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// Assembles a character from separately made skinned parts: binds each part to one skeleton by bone name, and can
/// merge the parts into one skinned mesh that draws in one call, their main textures packed into one atlas.
class SkinnedMeshBinder {
 public:
  static void Describe(Vell::TypeBuilder<SkinnedMeshBinder>& type);

  /// One part.
  struct CombineItem {
    static void Describe(Vell::TypeBuilder<CombineItem>& type);

    Vell::Ref<Vell::SkinnedMeshRenderer> Renderer;  ///< The part's skinned mesh, which `Bind` rebinds.
    std::vector<Vell::Ref<Vell::Transform>> Bones;  ///< The part's own bones, whose names are looked up.
    Vell::Ref<Vell::Transform> Root;                ///< Optional: the part's root bone, which places it when merged.
  };

  /// Adds a part with the given bones.
  void AddRenderer(const Vell::Ref<Vell::SkinnedMeshRenderer>& renderer,
                   const std::vector<Vell::Ref<Vell::Transform>>& bones, const Vell::Ref<Vell::Transform>& root);
  /// Adds a part with the bones that its renderer has now.
  void AddRenderer(const Vell::Ref<Vell::SkinnedMeshRenderer>& renderer, const Vell::Ref<Vell::Transform>& root);

  /// Gives every part the bones of the skeleton under `rootBone` that are named like its own, and `rootBone` as its
  /// root bone. A name the skeleton lacks leaves its slot empty, with a warning. Throws, changing no part, when two
  /// transforms under the root share a name.
  void Bind(Vell::Transform& rootBone);

  /// Merges the parts into one sub-mesh of a new skinned renderer on `target`, wearing a copy of the first textured
  /// part's material over the atlas of all parts' main textures, and destroys the parts' objects. A part whose `Root`
  /// names no bone of the skeleton is left out, and its object stays. Throws, before anything changes, when `Bind`
  /// has not run or no part has a 2D main texture.
  Vell::SkinnedMeshRenderer& CombineSkinedMeshes(Vell::GameObject& target);

  /// The parts added so far, in order.
  const std::vector<CombineItem>& Items() const { return combineItems; }

 private:
  std::vector<CombineItem> combineItems;
  /// Bone name to transform, in the skeleton's depth-first order; made by the first `Bind`.
  std::optional<Vell::OrderedMap<std::string, Vell::Ref<Vell::Transform>>> boneTable;
};

}  // namespace Halcyra
