#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "actors/Register.h"
#include "actors/movement/MoveableObject.h"
#include "actors/render/ActorRender.h"
#include "actors/shadows/SimpleShadow.h"
#include "core/Register.h"
#include "core/layers/GameLayers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/base/Quaternion.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shader.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/window/Screen.h"
#include "scene/Register.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

using namespace Vell;

constexpr int boneCount = 30;
constexpr int limbLength = 6;
constexpr float boneLength = 0.3F;
constexpr int walkableLayer = 8;
constexpr int invisibleLayer = 30;

// The ground: 125 x 200 quads, 50,000 triangles of gentle hills over 100 x 160 units.
constexpr int groundColumns = 125;
constexpr int groundRows = 200;
constexpr float groundWidth = 100;
constexpr float groundDepth = 160;

float HillHeight(float x, float z) { return 0.6F * std::sin(x * 0.15F) * std::cos(z * 0.11F); }

Ref<Mesh> HillMesh() {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  for (int row = 0; row <= groundRows; ++row) {
    for (int column = 0; column <= groundColumns; ++column) {
      const float x = (static_cast<float>(column) / groundColumns - 0.5F) * groundWidth;
      const float z = (static_cast<float>(row) / groundRows - 0.5F) * groundDepth;
      vertices.emplace_back(x, HillHeight(x, z), z);
      normals.push_back(Vector3::Up);
    }
  }
  std::vector<int> triangles;
  for (int row = 0; row < groundRows; ++row) {
    for (int column = 0; column < groundColumns; ++column) {
      const int corner = row * (groundColumns + 1) + column;
      const int above = corner + groundColumns + 1;
      for (const int index : {corner, above, corner + 1, corner + 1, above, above + 1}) triangles.push_back(index);
    }
  }
  const Ref<Mesh> mesh = Mesh::New();
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  return mesh;
}

std::string BoneName(int bone) { return "Bone" + std::to_string(bone); }

/// Where a bone stands at rest, below the actor: five limbs of six bones fanning out from the hips.
Vector3 RestOffset(int bone) {
  if (bone % limbLength != 0) return {0, boneLength, 0};
  const float limb = static_cast<float>(bone / limbLength);
  return {(limb - 2) * 0.2F, 0.2F, 0};
}

/// A box on every bone, each vertex bound wholly to its bone.
Ref<Mesh> BodyMesh() {
  const Ref<Mesh> cube = PrimitiveMesh(Primitive::Cube);
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<BoneWeight> weights;
  std::vector<int> triangles;
  std::vector<Matrix4x4> bindPoses;
  Vector3 rest;
  for (int bone = 0; bone < boneCount; ++bone) {
    rest = (bone % limbLength == 0 ? Vector3::Zero : rest) + RestOffset(bone);
    bindPoses.push_back(Matrix4x4::Translate(-rest));
    const auto first = static_cast<int>(vertices.size());
    for (size_t i = 0; i < cube->Vertices().size(); ++i) {
      vertices.push_back(rest + cube->Vertices()[i] * 0.12F);
      normals.push_back(cube->Normals()[i]);
      weights.push_back({{bone}, {1}});
    }
    for (const int index : cube->Triangles()) triangles.push_back(first + index);
  }
  const Ref<Mesh> mesh = Mesh::New();
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetBoneWeights(weights);
  mesh->SetBindPoses(bindPoses);
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  return mesh;
}

/// A looping stride: thirty keys of position, rotation and scale for every bone, as modelling tools write them.
Ref<AnimationClip> StrideClip() {
  auto times = std::make_shared<std::vector<float>>();
  for (int key = 0; key <= 30; ++key) times->push_back(static_cast<float>(key) / 30);
  Ref<AnimationClip> clip = Create<AnimationClip>();
  clip->SetLooping(true);
  std::string path;
  for (int bone = 0; bone < boneCount; ++bone) {
    path = bone % limbLength == 0 ? BoneName(bone) : path + "/" + BoneName(bone);
    const Vector3 rest = RestOffset(bone);
    ClipTrack position{.path = path, .channel = TrackChannel::Position, .times = times};
    ClipTrack rotation{.path = path, .channel = TrackChannel::Rotation, .times = times};
    ClipTrack scale{.path = path, .channel = TrackChannel::Scale, .times = times};
    for (const float time : *times) {
      const float swing = 20 * std::sin(time * 2 * Math::Pi + static_cast<float>(bone));
      const Quaternion turn = Quaternion::Euler({swing, 0, swing / 2});
      position.values.push_back({rest.x, rest.y, rest.z, 0});
      rotation.values.push_back({turn.x, turn.y, turn.z, turn.w});
      scale.values.push_back({1, 1, 1, 0});
    }
    clip->AddTrack(std::move(position));
    clip->AddTrack(std::move(rotation));
    clip->AddTrack(std::move(scale));
  }
  return clip;
}

/// The ground, a camera above it that sees the whole crowd, and what every actor shares.
class Crowd {
 public:
  Crowd() {
    Layers::SetName(walkableLayer, "Walkable");
    Layers::SetName(invisibleLayer, "Invisible");
    RegisterCore();
    RegisterScene();
    RegisterActors();
    QualitySettings::Current().shadows = ShadowQuality::None;
    Screen::SetResolution(256, 144, false);
    auto& camera = Create<GameObject>("Camera")->AddComponent<Camera>();
    camera.GetGameObject().SetTag("MainCamera");
    camera.SetCullingMask(~Layers::Mask(invisibleLayer));
    camera.GetTransform().SetPosition({0, 60, -70});
    camera.GetTransform().SetEulerAngles({45, 0, 0});

    GameObject& ground = *Create<GameObject>("Ground");
    ground.SetLayer(walkableLayer);
    const Ref<Mesh> hills = HillMesh();
    ground.AddComponent<MeshFilter>().SetSharedMesh(hills);
    ground.AddComponent<MeshRenderer>().SetSharedMaterial(Material::New(Shader::Find("Vell/Lit")));
    ground.AddComponent<MeshCollider>().SetSharedMesh(hills);
  }

  /// Counts the draws of one frame.
  int64_t DrawsOfAFrame() {
    const int64_t before = GraphicsDevice::Counters().drawCalls;
    engine.Step();
    return GraphicsDevice::Counters().drawCalls - before;
  }

  /// An actor walking to and fro across its own patch of ground, on its own phase of the stride.
  void AddActor(int index) {
    GameObject& actor = *Create<GameObject>("Actor");
    const auto [row, column] = std::div(index, 20);
    const Vector3 start{static_cast<float>(column) * 4 - 40, 0, static_cast<float>(row) * 3 - 30};
    actor.GetTransform().SetPosition(start);

    std::vector<Ref<Transform>> bones;
    Transform* parent = nullptr;
    for (int bone = 0; bone < boneCount; ++bone) {
      if (bone % limbLength == 0) parent = &actor.GetTransform();
      parent = &Create<GameObject>(BoneName(bone), parent)->GetTransform();
      parent->SetLocalPosition(RestOffset(bone));
      bones.emplace_back(parent);
    }
    GameObject& body = *Create<GameObject>("Body", &actor.GetTransform());
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(bodyMesh);
    skin.SetSharedMaterial(actorMaterial);
    skin.SetBones(bones);
    skin.SetRootBone(&actor.GetTransform());
    skeletons.push_back(bones);

    auto& animator = actor.AddComponent<Animator>();
    animator.SetController(graph);
    animator.SetCulling(AnimatorCulling::CullTransforms);
    animator.Play("run", 0, static_cast<float>(index) * 0.37F);

    auto list = std::make_shared<std::vector<ActorRender::RenderItem>>();
    list->push_back({.renderer = &skin, .highMaterial = actorMaterial, .lowMaterial = actorMaterial});
    auto& render = actor.AddComponent<ActorRender>([&](ActorRender& made) { made.SetRenderList(list); });
    render.SetMaterialQuality(ActorRender::MATERIAL_QUALITY_HIGH);
    renders.emplace_back(&render);

    auto& shadow = actor.AddComponent<SimpleShadow>();
    shadow.SetShadowMaterial(shadowMaterial);
    shadow.SetShadowSize({0.8F, 0.8F});

    auto& mover = actor.AddComponent<MoveableObject>();
    const Ref<MoveableObject> handle(&mover);
    const Vector3 end = start + Vector3{3, 0, 0};
    mover.SetMoveCallback([handle, start, end, there = false](int code) mutable {
      if (code != 1 || !handle) return;
      there = !there;
      handle->MoveTo(there ? start : end, 2.5F);
    });
    mover.MoveTo(end, 2.5F);
  }

  Bench::BenchEngine engine;
  Ref<Mesh> bodyMesh = BodyMesh();
  Ref<AnimatorController> graph = AnimatorGraph::New({.layers = {{.states = {{.name = "run", .clip = StrideClip()}}}}});
  Ref<Material> actorMaterial = Material::New(Shader::Find("Halcyra/Actor"));
  Ref<Material> shadowMaterial = Material::New(Shader::Find("Halcyra/BlobShadow"));
  std::vector<Ref<ActorRender>> renders;
  std::vector<std::vector<Ref<Transform>>> skeletons;
};

/// The crowd's own work written by hand: each actor steps along its path, and each of its bones samples its three
/// tracks at the actor's phase and blends between two keys; then each bone makes its world and skinning matrices. The
/// clip and the skinning matrices lie in flat arrays. The bones lie side by side, or `apart`: each in a block of its
/// own, after a block of the size of the object that holds a transform, as the engine's bones lie in memory.
class CrowdByHand {
 public:
  CrowdByHand(size_t actors, bool apart) : places(actors), skin(actors * boneCount) {
    Vector3 rest;
    for (int bone = 0; bone < boneCount; ++bone) {
      rest = (bone % limbLength == 0 ? Vector3::Zero : rest) + RestOffset(bone);
      bindPoses[static_cast<size_t>(bone)] = Matrix4x4::Translate(-rest);
      for (size_t key = 0; key < keys; ++key) {
        const float swing = 20 * std::sin(static_cast<float>(key) / 30 * 2 * Math::Pi + static_cast<float>(bone));
        restPositions[static_cast<size_t>(bone) * keys + key] = RestOffset(bone);
        turns[static_cast<size_t>(bone) * keys + key] = Quaternion::Euler({swing, 0, swing / 2});
      }
    }
    const size_t count = actors * (boneCount + 1);
    if (!apart) side.resize(count);
    for (size_t node = 0; node < count; ++node) {
      if (!apart) {
        nodes.push_back(&side[node]);
        continue;
      }
      blocks.push_back(std::make_unique<std::byte[]>(sizeof(GameObject)));
      blocks.push_back(std::make_unique<std::byte[]>(std::max(sizeof(Transform), sizeof(Bone))));
      nodes.push_back(new (blocks.back().get()) Bone);
    }
  }

  /// One frame of it: first every bone's pose, then every bone's matrices, as the engine's frame does them.
  void Step() {
    clock += 1.0F / 60;
    for (size_t actor = 0; actor < places.size(); ++actor) {
      places[actor].x = std::fmod(places[actor].x + 2.5F / 60, 3.0F);
      const float phase = std::fmod(clock + static_cast<float>(actor) * 0.37F, 1.0F) * (keys - 1);
      const auto key = std::min(static_cast<size_t>(phase), keys - 2);
      const float blend = phase - static_cast<float>(key);
      Bone* const* const bones = &nodes[actor * (boneCount + 1)];
      bones[0]->position = places[actor];
      for (size_t bone = 0; bone < boneCount; ++bone) {
        const size_t at = bone * keys + key;
        bones[bone + 1]->position = Vector3::LerpUnclamped(restPositions[at], restPositions[at + 1], blend);
        bones[bone + 1]->rotation = Quaternion::LerpUnclamped(turns[at], turns[at + 1], blend);
      }
    }
    for (size_t actor = 0; actor < places.size(); ++actor) {
      Bone* const* const bones = &nodes[actor * (boneCount + 1)];
      bones[0]->world = Matrix4x4::TRS(bones[0]->position, Quaternion::Identity, Vector3::One);
      for (size_t bone = 0; bone < boneCount; ++bone) {
        Bone& node = *bones[bone + 1];
        const Bone& parent = *bones[bone % limbLength == 0 ? 0 : bone];
        node.world = parent.world * Matrix4x4::TRS(node.position, node.rotation, Vector3::One);
        skin[actor * boneCount + bone] = node.world * bindPoses[bone];
      }
    }
    benchmark::DoNotOptimize(skin.data());
    benchmark::ClobberMemory();
  }

 private:
  static constexpr size_t keys = 31;

  struct Bone {
    Vector3 position;
    Quaternion rotation;
    Matrix4x4 world;
  };

  std::vector<Vector3> restPositions = std::vector<Vector3>(boneCount * keys);
  std::vector<Quaternion> turns = std::vector<Quaternion>(boneCount * keys);
  std::vector<Matrix4x4> bindPoses = std::vector<Matrix4x4>(boneCount);
  std::vector<Vector3> places;
  std::vector<Bone> side;
  std::vector<std::unique_ptr<std::byte[]>> blocks;
  std::vector<Bone*> nodes;  ///< Each actor's root, then its bones.
  std::vector<Matrix4x4> skin;
  float clock = 0;
};

/// A walking, animated crowd with blob shadows on the hills, all in view.
void CrowdOnTheHills(benchmark::State& state) {
  Crowd crowd;
  for (int i = 0; i < state.range(0); ++i) crowd.AddActor(i);
  const Vector3 firstStart = crowd.renders.front()->GetTransform().Position();
  // After each frame the same work by hand, with its bones apart in memory as the crowd's are. It finds the caches as
  // the frame and the rasteriser left them, and meets what else the machine runs much as the crowd does: what the
  // crowd takes against it judges the crowd on a loaded machine too.
  CrowdByHand byHand(static_cast<size_t>(state.range(0)), true);
  crowd.engine.MeasureOwnFrameTime(state, [&] { byHand.Step(); });

  const SimpleShadowMesh* shadows = SimpleShadowManager::Instance().MeshOf(crowd.shadowMaterial);
  if (!shadows || shadows->QuadCount() != state.range(0)) state.SkipWithError("Not every actor has a shadow");
  if (crowd.renders.front()->GetTransform().Position() == firstStart) state.SkipWithError("The crowd stood still");
}
BENCHMARK(CrowdOnTheHills)->Arg(200)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The same work alone, again and again, so that it stays in the caches, with the bones side by side or apart.
void CrowdByHandBaseline(benchmark::State& state) {
  CrowdByHand crowd(static_cast<size_t>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) crowd.Step();
}
BENCHMARK(CrowdByHandBaseline)
    ->ArgsProduct({{200, 400}, {0, 1}})
    ->ArgNames({"actors", "apart"})
    ->Unit(benchmark::kMillisecond);

/// The same crowd, every actor culled: no actor may draw, and no bone may move.
void CulledCrowdOnTheHills(benchmark::State& state) {
  Crowd crowd;
  const int64_t groundDraws = crowd.DrawsOfAFrame();
  for (int i = 0; i < state.range(0); ++i) crowd.AddActor(i);
  crowd.engine.Step();
  for (const Ref<ActorRender>& render : crowd.renders) render->SetIsCulled(true);
  crowd.engine.Step();
  std::vector<Quaternion> poses;
  for (const auto& bones : crowd.skeletons) poses.push_back(bones.back()->LocalRotation());

  crowd.engine.MeasureOwnFrameTime(state);

  // Beside the ground, only the one mesh of every blob shadow draws.
  if (crowd.DrawsOfAFrame() != groundDraws + 1) state.SkipWithError("A culled actor submitted a draw");
  for (size_t i = 0; i < poses.size(); ++i) {
    if (crowd.skeletons[i].back()->LocalRotation() != poses[i]) state.SkipWithError("A culled actor sampled its clip");
  }
}
BENCHMARK(CulledCrowdOnTheHills)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halcyra
