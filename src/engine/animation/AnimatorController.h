#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"

namespace Vell {

class AnimationClip;
struct GraphData;

/// What an animator plays: a graph, or a graph with some of its clips replaced.
class AnimatorController : public Object {
 public:
  static void Describe(TypeBuilder<AnimatorController>& type);

  /// The parameters and layers; null when there are none.
  virtual std::shared_ptr<const GraphData> Data() const = 0;
  /// The clip that plays in place of one of the graph's.
  virtual Ref<AnimationClip> ClipFor(const Ref<AnimationClip>& original) const = 0;

  /// The clips that play, each once, in the order of the states.
  std::vector<Ref<AnimationClip>> Clips() const;
  /// The clip that plays in place of the graph's first clip of that name; none when the graph has no such clip.
  Ref<AnimationClip> FindClip(std::string_view name) const;
};

}  // namespace Vell
