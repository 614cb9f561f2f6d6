#include "scene/splines/BezierSpline.h"

#include "engine/base/Error.h"
#include "scene/Register.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using Vell::Vector3;
using Splines = Testing::EngineTest;

TEST_F(Splines, GiveWorldPointsFromATemplate) {
  RegisterScene();
  const auto& spline = Spawn(R"({"position": [0, 10, 0], "scale": 2, "components": [
      {"type": "BezierSpline", "points": [[0, 0, 0], [0, 4, 0], [4, 4, 0], [4, 0, 0]], "modes": ["Free", "Free"]}]})")
                           .RequireComponent<BezierSpline>();
  EXPECT_EQ(spline.GetPoint(-1), Vector3(0, 10, 0));
  EXPECT_EQ(spline.GetPoint(0.5F), Vector3(4, 16, 0));
  EXPECT_EQ(spline.GetPoint(5), Vector3(8, 10, 0));
  EXPECT_EQ(spline.GetVelocity(0.5F), Vector3(12, 0, 0));
  EXPECT_THROW(NewWith<BezierSpline>().GetPoint(0), Vell::Error);
}

TEST_F(Splines, JointsCarryTheirHandlesWhichAreTiedOnlyInALoop) {
  auto& spline = NewWith<BezierSpline>();
  spline.Reset();
  spline.AddCurve();
  EXPECT_EQ(spline.GetControlPoint(6), Vector3(10, 0, 0));
  spline.SetControlPointMode(3, PointMode::Mirrored);
  spline.SetControlPoint(3, {4, 1, 0});
  spline.SetControlPoint(2, {0, 1, 0});
  EXPECT_EQ(spline.GetControlPoint(4), Vector3(5, 1, 0));

  spline.SetLoop(true);
  spline.SetControlPoint(2, {0, 1, 0});
  EXPECT_EQ(spline.GetControlPoint(4), Vector3(8, 1, 0));
  EXPECT_EQ(spline.GetControlPoint(6), spline.GetControlPoint(0));
}

}  // namespace
}  // namespace Halcyra
