/*
 * Checks three small helpers: the planes of a camera's view, sphere overlap with spheres and
 * boxes, and byte reversal.
 */
#include "core/CoreTest.h"
#include "core/extensions/Endian.h"
#include "core/geometry/GeometryUtilityHelper.h"
#include "core/geometry/SphereBounds.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using GeometryTest = CoreTest;

TEST_F(GeometryTest, ACamerasPlanesFaceInwardsInTheirOrder) {
  Camera& camera = NewWith<Camera>();
  std::array<Plane, 6> planes;
  GeometryUtilityHelper::ExtractPlanes(planes, camera);
  // The planes come as left, right, bottom, top, near and far. A normal points into the view, so
  // the left plane's faces right, and a point in view has a positive distance to all six.
  const Vector3 inwards[] = {Vector3::Right, Vector3::Left,    Vector3::Up,
                             Vector3::Down,  Vector3::Forward, Vector3::Back};
  for (size_t i = 0; i < planes.size(); ++i) {
    EXPECT_GT(Vector3::Dot(planes[i].normal, inwards[i]), 0.5F) << i;
    EXPECT_GT(planes[i].DistanceToPoint({0, 0, 10}), 0) << i;
  }
  // The output needs room for six planes, and a shorter span is refused with an error.
  EXPECT_THROW(GeometryUtilityHelper::ExtractPlanes(std::span(planes).first(5), camera), Error);
}

TEST_F(GeometryTest, TouchingCountsAsIntersecting) {
  const SphereBounds sphere({0, 0, 0}, 5);
  // The radii add up to 5 + 1 = 6, exactly the distance between the centres.
  EXPECT_TRUE(sphere.Intersects(SphereBounds({6, 0, 0}, 1)));
  EXPECT_FALSE(sphere.Intersects(SphereBounds({6.01F, 0, 0}, 1)));
  // The box's nearest point to the centre is (3, 4, 0), at distance 5. In the next one it is (4,
  // 4, 0), at about 5.66.
  EXPECT_TRUE(sphere.Intersects(Bounds::MinMax({3, 4, -1}, {9, 9, 9})));
  EXPECT_FALSE(sphere.Intersects(Bounds::MinMax({4, 4, -1}, {9, 9, 9})));
  EXPECT_TRUE(SphereBounds({}, 0).Intersects(Bounds({}, Vector3::One)));
}

TEST_F(GeometryTest, BytesAreReversedAtEachWidth) {
  // The typed literals matter, since the argument's width decides how many bytes are swapped.
  EXPECT_EQ(Endian::ReverseBytes(uint16_t{0x1122}), 0x2211);
  EXPECT_EQ(Endian::ReverseBytes(uint32_t{0x11223344}), 0x44332211U);
  EXPECT_EQ(Endian::ReverseBytes(uint64_t{0x1122334455667788}), 0x8877665544332211U);
}

}  // namespace
}  // namespace Testing
