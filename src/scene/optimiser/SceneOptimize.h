#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "scene/optimiser/CameraCullingDisType.h"
#include "scene/optimiser/SceneMaterialItem.h"
#include "scene/optimiser/SceneOptimizeHelper.h"

namespace Vell {
class Renderer;
}

namespace Halcyra {

class PlanarReflection;

/// Sits on a scene's "Main" and keeps its scenery cheap: deactivates what is far away, swaps materials by quality and
/// batches what stands still. It knows only the objects that were there when it first looked. Scripts reach it through
/// `SceneOptimizeMgr`.
class SceneOptimize final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SceneOptimize>& type);

  /// Where distances are measured from; none is the main camera.
  void SetCenterPoint(const Vell::Ref<Vell::Transform>& value) { centerPoint = value; }
  /// For each size class, how far its objects show; 0 is any distance. Nothing is culled until there is a table.
  void SetCullingDistances(const std::shared_ptr<std::vector<float>>& value) { cullingDistance = value; }
  float GetCullingDistanceFactor() const { return cullingDistanceFactor; }
  void SetCullingDistanceFactor(float value) { cullingDistanceFactor = value; }
  bool GetCullEnable() const { return isCullEnable; }
  /// Switched off, the culled objects come back at once or over the next frames.
  void SetCullEnable(bool enable, bool immediately);

  /// From 0, the best, to 3.
  void SetMaterialQuality(int quality);
  /// The water reflects only at level 0.
  void UpdatePlanarReflectionShow(int level);
  /// Once: gives each model's lower levels of detail the lightmap place of its first.
  void SyncLODLightMap();
  /// Once: batches the models, but for meshes over a limit (0 is none) and levels of detail, and simplifies the lights.
  void StaticBatch(int maxVertexCountInSameMesh, int maxVertexCountInOneMesh);

  /// The scene's checker, which reports content that breaks the scene rules.
  SceneOptimizeHelper& SceneHelper() { return sceneHelper; }

 private:
  struct CullingItem {
    Vell::Ref<Vell::Transform> transform;
    CameraCullingDisType cullingDisType = CameraCullingDisType::CullNone;
  };
  using MaterialRecord = Vell::OrderedMap<Vell::Ref<Vell::Renderer>, Vell::Ref<Vell::Material>>;

  void OnCreate() override;
  void OnUpdate() override;

  /// How far an item shows; nothing for one that is not culled at all.
  std::optional<float> DistanceFor(const CullingItem& item) const;
  MaterialRecord RecordSceneryMaterials() const;
  void SwapSceneryMaterials();
  void SwapWaterMaterials();

  /// The scenery's surfaces in their qualities; a renderer wearing one of them is swapped by quality.
  std::vector<SceneMaterialItem> materialList;
  std::vector<SceneMaterialItem> waterMatList;  ///< The same for the water.

  std::vector<CullingItem> cullingList;
  std::shared_ptr<std::vector<float>> cullingDistance;
  float cullingDistanceFactor = 1;  ///< Scales every culling distance; below 1 things vanish nearer.
  size_t curCheckCullingIndex = 0;
  bool isCullEnable = true;
  Vell::Ref<Vell::Transform> centerPoint;

  int materialQuality = 0;
  int qualityLevel = 0;
  bool isBatched = false;
  bool isSyncLightMap = false;
  std::optional<MaterialRecord> renderOrignalMatDic;  ///< As authored.
  std::optional<MaterialRecord> waterOrignalMatDic;   ///< Each renderer's own copy, which its reflection writes to.
  std::optional<Vell::OrderedMap<Vell::Ref<PlanarReflection>, bool>> planerRefletionDic;
  SceneOptimizeHelper sceneHelper;
};

}  // namespace Halcyra
