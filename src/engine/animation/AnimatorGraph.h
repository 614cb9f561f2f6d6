#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/GraphData.h"

namespace Vell {

/// Layers of states and transitions, and the parameters that steer them; docs/animation.md has the format.
class AnimatorGraph final : public AnimatorController {
 public:
  static void Describe(TypeBuilder<AnimatorGraph>& type);

  /// A graph made in code. Throws when a name in it is unknown or given twice.
  static Ref<AnimatorGraph> New(GraphData contents);

  std::shared_ptr<const GraphData> Data() const override { return data; }
  Ref<AnimationClip> ClipFor(const Ref<AnimationClip>& original) const override { return original; }

  void OnLoaded() override;

 private:
  std::vector<AnimatorParameter> parameters;  ///< The values that the game sets and that transitions test.
  std::vector<GraphLayer> layers;         ///< State machines played together, each over the pose of those before it.
  std::shared_ptr<const GraphData> data;  ///< Both, linked. Animators keep it when the graph is unloaded.
};

}  // namespace Vell
