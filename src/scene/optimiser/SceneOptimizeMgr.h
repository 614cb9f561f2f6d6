#pragma once

#include <memory>
#include <vector>

#include "engine/object/Ref.h"

namespace Vell {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

class SceneOptimize;

/// The way to the current scene's `SceneOptimize`, whose header explains the calls. Without one they do nothing.
class SceneOptimizeMgr {
 public:
  static void Describe(Vell::TypeBuilder<SceneOptimizeMgr>& type);

  /// The optimiser on or above "Main/Models", or null.
  static SceneOptimize* GetSceneOptimizer();

  /// Where culling distances are measured from; none is the main camera.
  static void SetCenterPoint(const Vell::Ref<Vell::Transform>& centerPoint);
  /// The table stays shared with the caller.
  static void SetCullDistances(const std::shared_ptr<std::vector<float>>& layerDistances);
  /// Scales every culling distance; below 1 things vanish nearer.
  static void SetCullDistanceFactor(float factor);
  /// -1 without an optimiser.
  static float GetCullDistanceFactor();
  /// Switches distance culling; switched off, culled objects come back at once or, without `immediately`, over the next
  /// frames.
  static void SetCullEnable(bool enable, bool immediately);
  /// Whether distance culling is on; false without an optimiser.
  static bool GetCullEnable();

  /// Swaps the scenery's and the water's materials to that quality, 0 the best to 3; another value is ignored.
  static void SetMaterialQuality(int materialQuality);
  /// Shows the water's reflection at quality 0 only; a quality outside 0 to 3 is ignored.
  static void UpdatePlanarReflectionShow(int materialQuality);
  /// Quality 1 when true, else 0.
  static void SetIsLowMaterial(bool isLowMaterial) { SetMaterialQuality(isLowMaterial ? 1 : 0); }

  /// The limits for `StaticBatch`; at first 0, which is none, and 5000.
  static void SetStaticBatchThreadshold(int maxVertexTotalCountInSameMesh, int maxVertexCountInOneMesh);
  /// Both report a scene whose name does not end in "_Main", and a missing optimiser.
  static void StaticBatch();
  /// Once: gives each model's lower levels of detail the lightmap place of its first.
  static void SyncLODLightMap();

  /// Whether actors may be drawn instanced. Every device that runs the client can.
  static bool GetIsEnableGPUInstancing();
  static void SetIsEnableGPUInstancing(bool enable);
};

}  // namespace Halcyra
