/*
 * Holds the two one-time passes over "Main/Models": sharing lightmap places between levels of
 * detail, and static batching. Each has its own flag, set only after the group was found, so a
 * call that came too early can be repeated. Batching first simplifies the lights, then groups the
 * mesh filters by mesh, and decides for each mesh as a whole whether its users join the batch.
 */
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Mesh.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatching.h"
#include "scene/optimiser/SceneGroups.h"
#include "scene/optimiser/SceneOptimize.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The users of one mesh.
struct MeshItem {
  Ref<Mesh> mesh;
  int refCount = 0;
  // Gets one entry per mesh filter, so it is never empty once the item is counted and its length
  // equals `refCount`.
  std::vector<Ref<GameObject>> renderObjList;
};

Renderer* FirstRenderer(const LodLevel& level) {
  return level.renderers.empty() ? nullptr : level.renderers.front().Get();
}

// Only the first renderer of each level takes part. A group with fewer than two levels, or with
// nothing in its first, is reported and left alone; a later level without a renderer is reported
// while the others still get their values.
void ShareLightmap(const LodGroup& group) {
  const auto report = [&] { Log::Error("{}结点上的LOD组件异常", group.Name()); };
  const Renderer* finest = group.LevelCount() < 2 ? nullptr : FirstRenderer(group.Levels().front());
  if (!finest) return report();

  for (const LodLevel& level : std::span(group.Levels()).subspan(1)) {
    if (Renderer* renderer = FirstRenderer(level)) {
      renderer->SetLightmapIndex(finest->LightmapIndex());
      renderer->SetLightmapScaleOffset(finest->LightmapScaleOffset());
    } else {
      report();
    }
  }
}

/// The baked lights go, and the one live light reaches all but the last layer.
void SimplifyLights() {
  const GameObject* heroLight = GameObject::Find("Hero light");
  if (Light* light = heroLight ? heroLight->GetComponent<Light>() : nullptr) {
    // Bits 0 to 30 are set and bit 31 is clear, which leaves out layer 31.
    light->SetCullingMask(0x7fffffff);
    light->SetShadows(LightShadows::None);
  }
  if (GameObject* lights = GameObject::Find("Lights")) lights->SetActive(false);
}

}  // namespace

void SceneOptimize::SyncLODLightMap() {
  if (isSyncLightMap) return;
  const GameObject* models = GameObject::Find(SceneGroups::Models);
  if (!models) {
    Log::Error("没有找到Main/Models标记，将影响LOD光照贴图");
    return;
  }
  isSyncLightMap = true;
  for (const LodGroup* group : models->GetComponentsInChildren<LodGroup>()) ShareLightmap(*group);
}

void SceneOptimize::StaticBatch(int maxVertexCountInSameMesh, int maxVertexCountInOneMesh) {
  if (isBatched) return;
  const GameObject* models = GameObject::Find(SceneGroups::Models);
  if (!models) {
    Log::Error("没有找到Main/Models标记，将影响静态合批，极大降低性能");
    return;
  }
  SimplifyLights();

  OrderedMap<Ref<Mesh>, MeshItem> usersOfMesh;
  for (const MeshFilter* filter : models->GetComponentsInChildren<MeshFilter>()) {
    if (!filter->SharedMesh()) continue;
    // `try_emplace` creates the entry for the first user and returns the existing one for the
    // rest, so all users of a mesh gather in one item.
    MeshItem& item = usersOfMesh.try_emplace(filter->SharedMesh()).first->second;
    item.mesh = filter->SharedMesh();
    ++item.refCount;
    item.renderObjList.emplace_back(filter->GetGameObject());
  }

  std::vector<Ref<GameObject>> batch;
  for (const auto& [mesh, item] : usersOfMesh) {
    const int vertices = mesh->VertexCount();
    // Widened before multiplying: 100,000 vertices used 30,000 times make 3,000,000,000, more than
    // a 32-bit `int` holds.
    const int64_t total = static_cast<int64_t>(vertices) * item.refCount;
    if (maxVertexCountInSameMesh > 0 && total > maxVertexCountInSameMesh) {
      Log::Info("vertex count, {},  {}, {} {}", item.renderObjList.front()->ToString(), vertices, item.refCount, total);
      continue;
    }
    // This limit is inclusive, unlike the one on the total: at 5000, a mesh of 5000 vertices stays
    // out, while a total equal to its own limit passes.
    const bool tooLarge = maxVertexCountInOneMesh > 0 && vertices >= maxVertexCountInOneMesh;
    // Levels of detail are told by "_LOD" in the mesh's name, not by a `LodGroup`, so renaming a
    // mesh changes whether it is batched.
    if (!tooLarge && !Strings::Contains(mesh->Name(), "_LOD")) {
      batch.insert(batch.end(), item.renderObjList.begin(), item.renderObjList.end());
    }
  }
  StaticBatching::Combine(batch);
  // Set even if the batch was empty, so later calls return early whatever limits they bring.
  isBatched = true;
}

}  // namespace Halcyra
