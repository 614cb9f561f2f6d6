#include "scene/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "scene/materials/BatchRenderer.h"
#include "scene/materials/MaterialMgr.h"
#include "scene/materials/MaterialSwitcher.h"
#include "scene/paths/DrawColorBoxColider.h"
#include "scene/paths/GridFindWay.h"
#include "scene/quality/FPSSampler.h"
#include "scene/quality/QualityBudget.h"
#include "scene/quality/QualityConfig.h"
#include "scene/quality/QualityControlActive.h"
#include "scene/quality/QualityLevel.h"
#include "scene/renderers/CullingCamera.h"
#include "scene/renderers/HalcyraRenderer.h"
#include "scene/renderers/SceneRenderers.h"
#include "scene/renderers/ShaderKeywords.h"
#include "scene/renderers/SortingOrderOverrider.h"
#include "scene/splines/BezierSpline.h"

namespace Halcyra {

using namespace Vell;

void RegisterScene() {
  RegisterType<GridFindWay>();
  RegisterType<DrawColorBoxColider>();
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
  RegisterType<MaterialSwitcher::MaterialRecord>();
  RegisterType<MaterialMgr>();
  RegisterType<QualityLevel>();
  RegisterType<QualityConfig>();
  RegisterType<QualityControlActive>();
  RegisterType<QualityControlActive::ControlItem>();
  RegisterType<QualityBudget>();
  RegisterType<QualityBudget::PayloadHandle>();
  RegisterType<FPSSampler>();

  RegisterType<Spline>();
  RegisterType<BezierSpline>();
  RegisterEnum<PointMode>(
      {{"Free", PointMode::Free}, {"Aligned", PointMode::Aligned}, {"Mirrored", PointMode::Mirrored}});
}

}  // namespace Halcyra
