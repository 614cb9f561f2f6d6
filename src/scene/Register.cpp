/*
 * Puts the scene module's classes, flags and enumerations into the reflection registry with one
 * call. Classes go in by type alone; their members are listed in their own `Describe`, as
 * `Billboard` and `CameraFollow` show. Enumerations have no such method, so their names and values
 * are spelled out here by hand. A class, flag set or enumeration added to the module therefore
 * needs its own entry in this function.
 */
#include "scene/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "scene/attach/GameObjectAttach.h"
#include "scene/camera/Billboard.h"
#include "scene/camera/CameraCullingDistance.h"
#include "scene/camera/CameraFadeInAndOut.h"
#include "scene/camera/CameraFollow.h"
#include "scene/camera/CameraFollow2.h"
#include "scene/camera/CameraRig.h"
#include "scene/camera/DepthCamera.h"
#include "scene/camera/MinimapCamera.h"
#include "scene/culling/AnimatorCull.h"
#include "scene/culling/CameraCullObj.h"
#include "scene/cutscenes/AttachTransform.h"
#include "scene/cutscenes/CGCameraFog.h"
#include "scene/cutscenes/CGController.h"
#include "scene/cutscenes/CGNext.h"
#include "scene/display/UI3DDisplay.h"
#include "scene/display/UI3DDisplayCamera.h"
#include "scene/display/UI3DDisplayRecord.h"
#include "scene/effects/CameraSnapshot.h"
#include "scene/effects/GaussianBlur.h"
#include "scene/effects/LimitSceneEffects.h"
#include "scene/effects/PostEffects.h"
#include "scene/instancing/CullingGroupSpawn.h"
#include "scene/instancing/GInstancing.h"
#include "scene/instancing/SceneOpt.h"
#include "scene/lighting/AmbientLighting.h"
#include "scene/lighting/CameraEnvLighting.h"
#include "scene/lighting/SceneLightSwitch.h"
#include "scene/materials/BatchRenderer.h"
#include "scene/materials/MaterialMgr.h"
#include "scene/materials/MaterialSwitcher.h"
#include "scene/materials/MipmapControl.h"
#include "scene/materials/OcclusionObject.h"
#include "scene/optimiser/SceneDetails.h"
#include "scene/optimiser/SceneMaterialItem.h"
#include "scene/optimiser/SceneOptimize.h"
#include "scene/optimiser/SceneOptimizeHelper.h"
#include "scene/optimiser/SceneOptimizeMgr.h"
#include "scene/ordering/EffectOrderGroup.h"
#include "scene/paths/AbstractSceneGrid.h"
#include "scene/paths/DrawColorBoxColider.h"
#include "scene/paths/GridFindWay.h"
#include "scene/paths/SceneWalkGrid.h"
#include "scene/quality/FPSSampler.h"
#include "scene/quality/QualityBudget.h"
#include "scene/quality/QualityConfig.h"
#include "scene/quality/QualityControlActive.h"
#include "scene/quality/QualityControlPostEffects.h"
#include "scene/quality/QualityLevel.h"
#include "scene/reflections/Mirror.h"
#include "scene/reflections/PlanarReflection.h"
#include "scene/reflections/ReflectingSurface.h"
#include "scene/reflections/ShadowProjector.h"
#include "scene/renderers/CullingCamera.h"
#include "scene/renderers/HalcyraRenderer.h"
#include "scene/renderers/SceneRenderers.h"
#include "scene/renderers/ShaderKeywords.h"
#include "scene/renderers/SortingOrderOverrider.h"
#include "scene/splines/BezierSpline.h"

namespace Halcyra {

using namespace Vell;

// Takes no input and returns nothing; it is one flat run of registrations without conditions, so
// whatever it registers is the same on each call.
void RegisterScene() {
  RegisterType<AttachTransform>();
  RegisterType<CGController>();
  RegisterType<CGCameraFog>();
  RegisterType<CGNext>();
  RegisterType<CameraFadeInAndOut>();
  RegisterType<GridFindWay>();
  RegisterType<DrawColorBoxColider>();
  // The cell classes have no include of their own name and arrive through the headers above. The
  // same goes for others below, such as `Mirror2`, `MeshColorTest` and `Spline`, so removing an
  // include that seems to serve one class can take several registrations with it.
  RegisterType<AbstractSceneCell>();
  RegisterType<AbstractSceneGrid>();
  RegisterType<SceneWalkCell>();
  RegisterType<SceneWalkGrid>();
  // Goes through `RegisterFlags`, unlike the enumerations below, which use `RegisterEnum`. Each
  // string is tied to its enumerator by hand: renaming an enumerator in C++ leaves the registered
  // name as it was, and a new cell type stays unknown by name until a pair is added.
  RegisterFlags<GridCellType>({{"Obstacle", GridCellType::Obstacle},
                               {"Way", GridCellType::Way},
                               {"Safe", GridCellType::Safe},
                               {"ObstacleWay", GridCellType::ObstacleWay},
                               {"Water", GridCellType::Water},
                               {"Road", GridCellType::Road},
                               {"WaterRipple", GridCellType::WaterRipple},
                               {"ClientBlock", GridCellType::ClientBlock},
                               {"Tunnel", GridCellType::Tunnel},
                               {"Border", GridCellType::Border},
                               {"HighArea", GridCellType::HighArea}});

  RegisterType<ShaderKeywords>();
  RegisterType<HalcyraRenderer>();
  RegisterType<CullingCamera>();
  RegisterType<SceneRenderers>();
  RegisterType<SortingOrderOverrider>();
  RegisterType<BatchRenderer>();
  RegisterType<MaterialSwitcher>();
  // A nested type needs a registration of its own, as registering the outer class names only that
  // class. `ControlItem`, `PayloadHandle` and `LightData` below are listed for the same reason.
  RegisterType<MaterialSwitcher::MaterialRecord>();
  RegisterType<MaterialMgr>();
  RegisterType<QualityLevel>();
  RegisterType<QualityConfig>();
  RegisterType<QualityControlActive>();
  RegisterType<QualityControlActive::ControlItem>();
  RegisterType<QualityBudget>();
  RegisterType<QualityBudget::PayloadHandle>();
  RegisterType<FPSSampler>();

  RegisterType<QualityControlPostEffects>();
  // The strings are the names under which the two values are registered, so they must stay as they
  // are wherever a value is looked up by name.
  RegisterEnum<BloomBlendMode>({{"Screen", BloomBlendMode::Screen}, {"Add", BloomBlendMode::Add}});
  RegisterType<PostEffects>();
  RegisterType<GaussianBlur>();
  RegisterType<CameraSnapshot>();
  RegisterType<LimitSceneEffects>();
  RegisterType<ReflectingSurface>();
  RegisterType<SquareMirror>();
  RegisterType<Mirror>();
  RegisterType<Mirror2>();
  RegisterType<PlanarReflection>();
  RegisterType<ShadowProjector>();
  RegisterType<AmbientLighting>();
  RegisterType<SceneLightSwitch>();
  RegisterType<SceneLightSwitch::LightData>();
  RegisterType<CameraEnvLighting>();
  RegisterType<SceneMaterialItem>();
  RegisterType<SceneOptimize>();
  RegisterType<SceneOptimizeMgr>();
  RegisterType<SceneOptimizeHelper>();
  RegisterType<SceneDetails>();
  RegisterType<MipmapControl>();
  // The spelling is that of the class itself; it has to match the declaration.
  RegisterType<OcclusionItme>();
  RegisterType<OcclusionObject>();
  RegisterType<GInstancing>();
  RegisterType<CullingGroupSpawn>();
  RegisterType<SceneOpt>();
  RegisterType<MeshColorTest>();

  RegisterType<GameObjectAttach>();
  RegisterType<CameraCullObj>();
  RegisterType<AnimatorCull>();
  RegisterType<CameraRig>();
  // Describing this class also adds `ForceReSetCamera` to `UtilVx`, so this entry matters to more
  // than the camera.
  RegisterType<CameraFollow>();
  RegisterType<CameraFollow2>();
  RegisterType<CameraCullingDistance>();
  RegisterType<DepthCamera>();
  RegisterType<MinimapCamera>();
  RegisterType<Billboard>();
  // The type of the public field `axis` that `Billboard::Describe` exposes. The names are in lower
  // case like the enumerators: "up" is 0 and "billboard" is 1.
  RegisterEnum<Billboard::Axis>({{"up", Billboard::Axis::up}, {"billboard", Billboard::Axis::billboard}});

  RegisterType<UI3DDisplayRecord>();
  RegisterType<UI3DDisplayCamera>();
  RegisterType<UI3DDisplay>();

  RegisterType<EffectOrderGroup>();
  RegisterType<GPUInstancingOrderGroup>();

  RegisterType<Spline>();
  RegisterType<BezierSpline>();
  // As with the other enumerations, the strings are written separately from the enumerators and do
  // not follow a rename.
  RegisterEnum<PointMode>(
      {{"Free", PointMode::Free}, {"Aligned", PointMode::Aligned}, {"Mirrored", PointMode::Mirrored}});
}

}  // namespace Halcyra
