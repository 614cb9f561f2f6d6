/*
 * Finds the clips that a controller really plays, by walking the layers and states of `Data` and
 * asking `ClipFor` what stands in for the graph's own clip.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/GraphData.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
  std::vector<Ref<AnimationClip>> clips;
  const auto data = Data();
  if (!data) return clips;
  for (const GraphLayer& layer : data->layers) {
    for (const GraphState& state : layer.states) {
      const Ref<AnimationClip> clip = ClipFor(state.clip);
      // Duplicates are sought after replacement, so two graph clips that share one replacement
      // give a single entry.
      if (clip && std::ranges::find(clips, clip) == clips.end()) clips.push_back(clip);
    }
  }
  return clips;
}

Ref<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
  const auto data = Data();
  if (!data) return nullptr;
  for (const GraphLayer& layer : data->layers) {
    for (const GraphState& state : layer.states) {
      // The name is compared with the graph's own clip, so a replaced clip is still found under
      // its original name.
      if (state.clip && state.clip->Name() == name) return ClipFor(state.clip);
    }
  }
  return nullptr;
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Property("Clips", &AnimatorController::Clips).Method("FindClip", &AnimatorController::FindClip);
}

}  // namespace Vell
