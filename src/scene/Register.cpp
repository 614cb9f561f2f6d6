#include "scene/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "scene/paths/DrawColorBoxColider.h"
#include "scene/paths/GridFindWay.h"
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

  RegisterType<Spline>();
  RegisterType<BezierSpline>();
  RegisterEnum<PointMode>(
      {{"Free", PointMode::Free}, {"Aligned", PointMode::Aligned}, {"Mirrored", PointMode::Mirrored}});
}

}  // namespace Halcyra
