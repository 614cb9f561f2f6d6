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

  static void SetCenterPoint(const Vell::Ref<Vell::Transform>& centerPoint);
  /// The table stays shared with the caller.
  static void SetCullDistances(const std::shared_ptr<std::vector<float>>& layerDistances);
  static void SetCullDistanceFactor(float factor);
  /// -1 without an optimiser.
  static float GetCullDistanceFactor();
  static void SetCullEnable(bool enable, bool immediately);
  static bool GetCullEnable();

  /// Both ignore a quality outside 0 to 3.
  static void SetMaterialQuality(int materialQuality);
  static void UpdatePlanarReflectionShow(int materialQuality);
  static void SetIsLowMaterial(bool isLowMaterial) { SetMaterialQuality(isLowMaterial ? 1 : 0); }

  /// The limits for `StaticBatch`; at first 0, which is none, and 5000.
  static void SetStaticBatchThreadshold(int maxVertexTotalCountInSameMesh, int maxVertexCountInOneMesh);
  /// Both report a scene whose name does not end in "_Main", and a missing optimiser.
  static void StaticBatch();
  static void SyncLODLightMap();

  /// Whether actors may be drawn instanced. Every device that runs the client can.
  static bool GetIsEnableGPUInstancing();
  static void SetIsEnableGPUInstancing(bool enable);
};

}  // namespace Halcyra
