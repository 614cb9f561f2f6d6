/*
 * Measures the time and the allocations of an engine frame with a crowd of animated bone
 * hierarchies. One clip and one controller are shared by the actors, which have their own bones
 * and Animator. The clip addresses bones by path, so the hierarchy and the track paths must follow
 * the same rule. Two captures run the crowd under different culling modes.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

namespace Vell {
namespace {

constexpr int boneCount = 30;
constexpr int limbLength = 6;

std::string BoneName(int bone) { return fmt::format("Bone{}", bone); }

/// Thirty keys of position, rotation and scale for every bone, as modelling tools write them.
Ref<AnimationClip> BakedClip() {
  auto times = std::make_shared<std::vector<float>>();
  // Both ends are included: 31 keys from 0 to 1, in one vector that all ninety tracks share.
  for (int key = 0; key <= 30; ++key) times->push_back(static_cast<float>(key) / 30);
  Ref<AnimationClip> clip = Create<AnimationClip>();
  clip->SetLooping(true);
  std::string path;
  for (int bone = 0; bone < boneCount; ++bone) {
    // A limb's first bone starts a new path: bone 7 gets Bone6/Bone7, bone 12 gets Bone12.
    path = bone % limbLength == 0 ? BoneName(bone) : path + "/" + BoneName(bone);
    for (const TrackChannel channel : {TrackChannel::Position, TrackChannel::Rotation, TrackChannel::Scale}) {
      ClipTrack track{.path = path, .channel = channel, .times = times};
      for (const float time : *times) track.values.push_back({std::sin(time), 0, 0, std::cos(time)});
      clip->AddTrack(std::move(track));
    }
  }
  return clip;
}

void AddActor(const Ref<AnimatorController>& controller, AnimatorCulling culling, float phase) {
  GameObject& actor = *Create<GameObject>("Actor");
  Transform* parent = nullptr;
  for (int bone = 0; bone < boneCount; ++bone) {
    // Every sixth bone hangs from the actor again, which gives five chains of six and matches the
    // clip's paths.
    if (bone % limbLength == 0) parent = &actor.GetTransform();
    parent = &Create<GameObject>(BoneName(bone), parent)->GetTransform();
  }
  actor.AddComponent<SkinnedMeshRenderer>();
  auto& animator = actor.AddComponent<Animator>();
  animator.SetController(controller);
  animator.SetCulling(culling);
  animator.Play("run", 0, phase);
}

/// One frame of a crowd that no camera sees.
void AnimateCrowd(benchmark::State& state, AnimatorCulling culling) {
  Bench::BenchEngine engine;
  const auto graph = AnimatorGraph::New({.layers = {{.states = {{.name = "run", .clip = BakedClip()}}}}});
  // Phases of 0, 0.37, 0.74 and so on keep the actors from all sampling the same keys.
  for (int i = 0; i < state.range(0); ++i) AddActor(graph, culling, static_cast<float>(i) * 0.37f);
  engine.Step(2);

  const Bench::AllocationCounter allocations;
  for (auto _ : state) engine.Step();
  allocations.Report(state);
}
BENCHMARK_CAPTURE(AnimateCrowd, Posed, AnimatorCulling::AlwaysAnimate)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnimateCrowd, Culled, AnimatorCulling::CullTransforms)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vell
