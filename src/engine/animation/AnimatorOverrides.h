#pragma once

#include <map>
#include <string>

#include "engine/animation/AnimatorGraph.h"

namespace Vell {

/// A graph with some of its clips replaced. A change shows at once in the animators that play it.
class AnimatorOverrides final : public AnimatorController {
 public:
  static void Describe(TypeBuilder<AnimatorOverrides>& type);

  /// A set over a graph, or a copy of another set.
  static Ref<AnimatorOverrides> New(const Ref<AnimatorController>& original);

  /// The graph whose states, transitions and parameters the set plays; none plays nothing.
  const Ref<AnimatorGraph>& Graph() const { return graph; }
  /// Replaces the graph's clips of that name; none brings them back.
  void SetClip(const std::string& originalName, const Ref<AnimationClip>& clip);

  std::shared_ptr<const GraphData> Data() const override { return graph ? graph->Data() : nullptr; }
  Ref<AnimationClip> ClipFor(const Ref<AnimationClip>& original) const override;

 private:
  Ref<AnimatorGraph> graph;
  std::map<std::string, Ref<AnimationClip>> clips;
};

}  // namespace Vell
