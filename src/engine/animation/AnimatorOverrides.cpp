/*
 * Lays a map of replacement clips, keyed by the original clip's name, over a graph that it shares
 * and does not change.
 */
#include "engine/animation/AnimatorOverrides.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

// `original` must not be null, since its name is read at once.
Ref<AnimatorOverrides> AnimatorOverrides::New(const Ref<AnimatorController>& original) {
  Ref<AnimatorOverrides> overrides = Create<AnimatorOverrides>();
  overrides->SetName(original->Name());
  overrides->graph = original.As<AnimatorGraph>();
  if (const auto other = original.As<AnimatorOverrides>()) {
    // A set made from another set takes its graph and a copy of its map, so a later `SetClip` on
    // either leaves the other alone.
    overrides->graph = other->graph;
    overrides->clips = other->clips;
  }
  return overrides;
}

void AnimatorOverrides::SetClip(const std::string& originalName, const Ref<AnimationClip>& clip) {
  clips[originalName] = clip;
}

Ref<AnimationClip> AnimatorOverrides::ClipFor(const Ref<AnimationClip>& original) const {
  const auto found = original ? clips.find(original->Name()) : clips.end();
  // An entry without a clip counts as no replacement, so the original plays again.
  return found != clips.end() && found->second ? found->second : original;
}

void AnimatorOverrides::Describe(TypeBuilder<AnimatorOverrides>& type) {
  type.Field("graph", &AnimatorOverrides::graph)
      .Field("clips", &AnimatorOverrides::clips)
      .Static("New", &AnimatorOverrides::New)
      .Property("Graph", &AnimatorOverrides::Graph)
      .Method("SetClip", &AnimatorOverrides::SetClip);
}

}  // namespace Vell
