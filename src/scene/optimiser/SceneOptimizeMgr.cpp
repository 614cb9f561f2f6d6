/*
 * Static entry points that pass the scripts' settings and requests on to the current scene's
 * optimiser. No optimiser is cached: each call that needs one searches for it, so it follows a
 * change of scene, at the price of a search per call. Setters do nothing where none is found. The
 * instancing flag and the batching limits live in a singleton instead, so they can be set before a
 * scene has an optimiser.
 */
#include "scene/optimiser/SceneOptimizeMgr.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/List.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/optimiser/SceneGroups.h"
#include "scene/optimiser/SceneOptimize.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct OptimizerOptions : Singleton<OptimizerOptions> {
  bool isEnableGPuInstancing = true;
  // The limit on one mesh's vertices summed over all its users; 0 switches it off.
  int s_maxVertexTotalCountInSameMesh = 0;
  // By default a mesh of 4999 vertices may be batched and one of 5000 may not.
  int s_maxVertexCountInOneMesh = 5000;
};

// Turns down a quality outside 0 to 3 before searching the scene. Callers get null for -1 or 4,
// just as for a scene without an optimiser, and do nothing in both cases.
SceneOptimize* OptimizerForQuality(int quality) {
  return quality >= 0 && quality <= 3 ? SceneOptimizeMgr::GetSceneOptimizer() : nullptr;
}

// Used for the one-time passes, where a missing optimiser is worth an error. A wrong scene name is
// only reported and the work goes on; the result can still be null, so callers must test it.
SceneOptimize* CheckedOptimizer() {
  const SceneManager::SceneRef scene = SceneManager::ActiveScene();
  const std::string name = scene->IsValid() ? scene->Name() : "";
  // The comparison respects case: "Town_Main" passes, "Town_main" is reported, and so is the empty
  // name of an invalid scene.
  if (!name.ends_with("_Main")) Log::Error("场景名字请以_Main结尾, {}", name);
  SceneOptimize* optimizer = SceneOptimizeMgr::GetSceneOptimizer();
  if (!optimizer) Log::Error("没有找到SceneOptimize，将引发严重性能问题, {}", name);
  return optimizer;
}

}  // namespace

// Starts at the models group and looks upwards, which finds the component on "Main". A scene
// without that group therefore counts as having no optimiser, even if "Main" carries one.
SceneOptimize* SceneOptimizeMgr::GetSceneOptimizer() {
  const GameObject* models = GameObject::Find(SceneGroups::Models);
  return models ? models->GetComponentInParent<SceneOptimize>() : nullptr;
}

void SceneOptimizeMgr::SetCenterPoint(const Ref<Transform>& centerPoint) {
  if (SceneOptimize* optimizer = GetSceneOptimizer()) optimizer->SetCenterPoint(centerPoint);
}

// The pointer is handed on, not a copy of the numbers, so the optimiser reads the caller's own
// table and later edits to its entries take hold at the next check.
void SceneOptimizeMgr::SetCullDistances(const std::shared_ptr<std::vector<float>>& layerDistances) {
  if (SceneOptimize* optimizer = GetSceneOptimizer()) optimizer->SetCullingDistances(layerDistances);
}

void SceneOptimizeMgr::SetCullDistanceFactor(float factor) {
  if (SceneOptimize* optimizer = GetSceneOptimizer()) optimizer->SetCullingDistanceFactor(factor);
}

// Answers -1 if there is no optimiser. Don't pass that back as a factor: the limit is squared, so
// -1 would cull just like 1.
float SceneOptimizeMgr::GetCullDistanceFactor() {
  const SceneOptimize* optimizer = GetSceneOptimizer();
  return optimizer ? optimizer->GetCullingDistanceFactor() : -1;
}

void SceneOptimizeMgr::SetCullEnable(bool enable, bool immediately) {
  if (SceneOptimize* optimizer = GetSceneOptimizer()) optimizer->SetCullEnable(enable, immediately);
}

// False can mean either that culling is off or that there is no optimiser.
bool SceneOptimizeMgr::GetCullEnable() {
  const SceneOptimize* optimizer = GetSceneOptimizer();
  return optimizer && optimizer->GetCullEnable();
}

void SceneOptimizeMgr::SetMaterialQuality(int materialQuality) {
  if (SceneOptimize* optimizer = OptimizerForQuality(materialQuality)) optimizer->SetMaterialQuality(materialQuality);
}

// The value is a level of reflection here, yet it goes through the same check of 0 to 3 as the
// material quality.
void SceneOptimizeMgr::UpdatePlanarReflectionShow(int materialQuality) {
  if (SceneOptimize* optimizer = OptimizerForQuality(materialQuality))
    optimizer->UpdatePlanarReflectionShow(materialQuality);
}

// Only stores the limits for the next `StaticBatch`; a scene that is already batched keeps its
// batches.
void SceneOptimizeMgr::SetStaticBatchThreadshold(int maxVertexTotalCountInSameMesh, int maxVertexCountInOneMesh) {
  OptimizerOptions::Instance().s_maxVertexTotalCountInSameMesh = maxVertexTotalCountInSameMesh;
  OptimizerOptions::Instance().s_maxVertexCountInOneMesh = maxVertexCountInOneMesh;
}

void SceneOptimizeMgr::StaticBatch() {
  const OptimizerOptions& options = OptimizerOptions::Instance();
  if (SceneOptimize* optimizer = CheckedOptimizer()) {
    optimizer->StaticBatch(options.s_maxVertexTotalCountInSameMesh, options.s_maxVertexCountInOneMesh);
  }
}

// The name and optimiser checks log at each call, even after the optimiser has done its pass and
// returns at once.
void SceneOptimizeMgr::SyncLODLightMap() {
  if (SceneOptimize* optimizer = CheckedOptimizer()) optimizer->SyncLODLightMap();
}

bool SceneOptimizeMgr::GetIsEnableGPUInstancing() { return OptimizerOptions::Instance().isEnableGPuInstancing; }

// Stores the flag for whoever asks, and touches no renderer or material itself.
void SceneOptimizeMgr::SetIsEnableGPUInstancing(bool enable) {
  OptimizerOptions::Instance().isEnableGPuInstancing = enable;
}

void SceneOptimizeMgr::Describe(TypeBuilder<SceneOptimizeMgr>& type) {
  type.Constructor<>()
      .Static("SetCenterPoint", &SetCenterPoint)
      .Static("SetCullDistances", &SetCullDistances)
      .Static("SetCullDistanceFactor", &SetCullDistanceFactor)
      .Static("GetCullDistanceFactor", &GetCullDistanceFactor)
      .Static("SetCullEnable", &SetCullEnable)
      .Static("GetCullEnable", &GetCullEnable)
      .Static("SetMaterialQuality", &SetMaterialQuality)
      .Static("SetIsLowMaterial", &SetIsLowMaterial)
      .Static("UpdatePlanarReflectionShow", &UpdatePlanarReflectionShow)
      .Static("SetStaticBatchThreadshold", &SetStaticBatchThreadshold)
      .Static("StaticBatch", &StaticBatch)
      .Static("SyncLODLightMap", &SyncLODLightMap)
      .Static("GetIsEnableGPUInstancing", &GetIsEnableGPUInstancing)
      .Static("SetIsEnableGPUInstancing", &SetIsEnableGPUInstancing);
}

}  // namespace Halcyra
