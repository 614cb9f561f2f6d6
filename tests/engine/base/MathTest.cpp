/*
 * Checks the maths types against values that can be worked out by hand, and against each other
 * where no simple value exists. The conventions fixed here are left-handed rotations in degrees,
 * projections that look down negative z, and defined results for degenerate input. Results of
 * trigonometry are compared with a tolerance, while saturated integers, clamped values and early
 * exits are compared exactly. Random input comes from fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Plane.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"

namespace Vell {
namespace {

// Compares by distance rather than by component, and returns an AssertionResult so that a failure
// prints the actual vector.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3F) {
  if (Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(Math, ConversionToIntegersSaturatesAndRoundsHalvesToEven) {
  // ToInt cuts towards zero, so -1.9 gives -1, whereas FloorToInt takes -0.1 down to -1.
  EXPECT_EQ(Math::ToInt(-1.9), -1);
  EXPECT_EQ(Math::ToInt(3e9), INT32_MAX);
  EXPECT_EQ(Math::ToInt(-Math::Infinity), INT32_MIN);
  EXPECT_EQ(Math::ToInt(std::nan("")), 0);
  // This is 2 to the 63rd, one more than the largest int64_t, where a plain cast would be
  // undefined.
  EXPECT_EQ(Math::ToInt<int64_t>(0x1p63), INT64_MAX);
  EXPECT_EQ(Math::ToInt<uint8_t>(-4), 0);
  EXPECT_EQ(Math::RoundToInt(2.5), 2);
  EXPECT_EQ(Math::RoundToInt(3.5), 4);
  EXPECT_EQ(Math::FloorToInt(-0.1), -1);
  EXPECT_EQ(Math::AddSaturated(INT32_MAX - 1, 5), INT32_MAX);
  EXPECT_EQ(Math::AddSaturated(INT32_MIN, -1), INT32_MIN);
  // Operands of opposite sign cannot overflow, so the true sum must come out: 2147483647 -
  // 2147483648 = -1.
  EXPECT_EQ(Math::AddSaturated(INT32_MAX, INT32_MIN), -1);
  EXPECT_EQ(Math::AddSaturated(-7, 3), -4);
}

TEST(Math, AnglesTakeTheShortWayRound) {
  EXPECT_FLOAT_EQ(Math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Math::DeltaAngle(10, 350), -20);
  // The result is not wrapped: half of the 20 degrees from 350 on is 360, not 0.
  EXPECT_FLOAT_EQ(Math::LerpAngle(350, 10, 0.5F), 360);
  EXPECT_FLOAT_EQ(Math::Repeat(-1, 3), 2);
  // The value climbs to 3 and comes back by the remaining 1, which gives 2.
  EXPECT_FLOAT_EQ(Math::PingPong(4, 3), 2);
}

TEST(Math, SmoothDampArrivesWithoutOvershootAndKeepsItsSpeedLimit) {
  float value = 0;
  float velocity = 0;
  for (int frame = 0; frame < 600; ++frame) {
    // The velocity is passed by reference and carries over from frame to frame, so it has to live
    // outside the loop.
    const float next = Math::SmoothDamp(value, 10, velocity, 0.3F, 4, 0.02F);
    ASSERT_GE(next, value);
    // At speed 4, a step of 0.02 seconds may cover 0.08 at most. The way to 10 therefore takes at
    // least 125 of the 600 frames.
    ASSERT_LE(next, std::min(10.0F, value + 4 * 0.02F));
    value = next;
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Quaternion, TurnsLeftHandedAboutZThenXThenY) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::Right, Vector3::Up));
  // This case fixes the order: z takes right to up, x takes up to forward, and y takes forward to
  // right. Turning about x first would end elsewhere.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right, Vector3::Right));
  // Angles come back in the range from 0 to 360, so -30 reads as 330.
  EXPECT_TRUE(Near(Quaternion::Euler(-30, 200, 10).EulerAngles(), {330, 200, 10}));
}

TEST(Quaternion, EveryFormOfARotationGivesItBack) {
  RandomSource random(7);
  // The hand-picked ones are the hard cases: a pitch of 90 either way, where yaw and roll turn
  // about the same axis, and half turns.
  std::vector<Quaternion> rotations{Quaternion::Euler(90, 40, 25), Quaternion::Euler(-90, 10, 70),
                                    Quaternion::Euler(0, 180, 0), Quaternion::Euler(180, 0, 0)};
  while (rotations.size() < 500) rotations.push_back(random.Rotation());
  for (const Quaternion rotation : rotations) {
    float angle = 0;
    Vector3 axis;
    rotation.ToAngleAxis(angle, axis);
    // Each rotation goes through Euler angles, angle and axis, two directions, and a matrix. The
    // matrix has an uneven scale, which must be divided out before the rotation is read.
    for (const Quaternion again : {Quaternion::Euler(rotation.EulerAngles()), Quaternion::AngleAxis(angle, axis),
                                   Quaternion::LookRotation(rotation * Vector3::Forward, rotation * Vector3::Up),
                                   Matrix4x4::TRS({1, 2, 3}, rotation, {2, 3, 4}).Rotation()}) {
      ASSERT_LT(Quaternion::Angle(rotation, again), 0.05F);
    }
  }
}

TEST(Quaternion, DegenerateInputGivesARotation) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero), Quaternion::Identity);
  EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity);
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero, Vector3::Up), Quaternion::Identity);
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Down) * Vector3::Forward, Vector3::Down));
  // Between opposite directions the axis of the turn is not unique, so the test checks where the
  // vector lands and not which quaternion was chosen.
  for (const Vector3 axis : {Vector3::Up, Vector3::Right, Vector3::One}) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(axis, -axis) * axis, -axis));
    EXPECT_NEAR(Vector3::Angle(axis, Vector3::Slerp(axis, -axis, 0.5F)), 90, 1e-2);
  }
}

TEST(Quaternion, BlendsAtEvenSpeedTheShortWay) {
  const Quaternion from = Quaternion::Euler(0, 10, 0);
  const Quaternion to = Quaternion::Euler(0, 250, 0);
  // From 10 to 250 the short way is 120 degrees backwards. A quarter of it leads to -20, read as
  // 340, and a step of 15 leads to -5, read as 355.
  EXPECT_NEAR(Quaternion::Slerp(from, to, 0.25F).EulerAngles().y, 340, 1e-2);
  EXPECT_NEAR(Quaternion::RotateTowards(from, to, 15).EulerAngles().y, 355, 1e-2);
  // A step longer than the way must stop exactly on the target, hence the comparison without
  // tolerance.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
}

TEST(Matrix4x4, ScalesRotatesTranslatesAndInverts) {
  const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
  // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
  // 0), then (3, 2, 3). A vector, as opposed to a point, leaves out the last step.
  EXPECT_TRUE(Near(matrix.MultiplyPoint3x4(Vector3::Forward), {3, 2, 3}));
  EXPECT_TRUE(Near(matrix.MultiplyVector(Vector3::Forward), {2, 0, 0}));
  EXPECT_TRUE(Near(matrix.Inverse().MultiplyPoint({3, 2, 3}), Vector3::Forward));
  EXPECT_TRUE(Near((Matrix4x4::Scale({2, 2, 2}) * matrix).Position(), {2, 4, 6}));
  // A matrix that flattens an axis has no inverse, and the zero matrix stands for that.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero);
  // With 90 degrees and an aspect of 2, the near plane at distance 1 reaches 2 sideways and 1 up,
  // so this point is its corner.
  EXPECT_TRUE(Near(Matrix4x4::Perspective(90, 2, 1, 10).MultiplyPoint({2, 1, -1}), {1, 1, -1}));
  EXPECT_TRUE(Near(Matrix4x4::Ortho(0, 4, 0, 2, 1, 10).MultiplyPoint({0, 2, -10}), {-1, 1, 1}));
}

TEST(Matrix4x4, ProductsSumEachRowTimesEachColumn) {
  // Small whole numbers keep every sum exact, so the products can be compared element by element.
  Matrix4x4 a;
  Matrix4x4 b;
  for (int i = 0; i < 16; ++i) {
    a.elements[static_cast<size_t>(i)] = static_cast<float>(i + 1);
    b.elements[static_cast<size_t>(i)] = static_cast<float>((i * 7) % 11 - 5);
  }
  const Matrix4x4 product = a * b;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(product(row, column), Vector4::Dot(a.Row(row), b.Column(column))) << row << ", " << column;
    }
  }
  // The two factors must not commute, or a product taken in the wrong order would pass unseen.
  EXPECT_NE(product, b * a);
  Matrix4x4 scaled = a;
  scaled *= b;
  EXPECT_EQ(scaled, product);

  const Vector4 vector{2, -1, 3, 1};
  const Vector4 image = a * vector;
  for (int row = 0; row < 4; ++row) EXPECT_EQ(image[row], Vector4::Dot(a.Row(row), vector)) << row;
}

TEST(Geometry, AFrustumHidesOnlyWhatLiesWhollyOutside) {
  const FrustumPlanes planes = CalculateFrustumPlanes(Matrix4x4::Perspective(90, 1, 1, 10));
  // The boxes reach 0.5 each way from their centre. At x 5.9 the nearest corner is at 5.4 with
  // depth 5.5, inside the 45 degree side; at 6.1 it is at 5.6 and outside. The far plane at 10
  // likewise parts 10.4 from 10.6.
  const std::pair<Vector3, bool> cases[] = {{{0, 0, -5}, true},  {{5.9F, 0, -5}, true},  {{6.1F, 0, -5}, false},
                                            {{0, 0, 0}, false},  {{0, 0, -10.4F}, true}, {{0, 0, -10.6F}, false},
                                            {{0, -7, -5}, false}};
  for (const auto& [center, visible] : cases) EXPECT_EQ(TestPlanes(planes, Bounds(center, Vector3::One)), visible);
}

TEST(Geometry, RaysMeetBoxesAndPlanes) {
  const Bounds box({0, 0, 5}, {2, 2, 2});
  EXPECT_EQ(box.IntersectRay({Vector3::Zero, Vector3::Forward}), 4);
  // A ray that starts inside the box meets it at distance 0.
  EXPECT_EQ(box.IntersectRay({box.center, Vector3::Up}), 0);
  EXPECT_EQ(box.IntersectRay({Vector3::Zero, Vector3::Back}), std::nullopt);
  EXPECT_EQ(box.IntersectRay({{2, 0, 0}, Vector3::Forward}), std::nullopt);
  EXPECT_TRUE(Near(box.Transformed(Matrix4x4::Rotate(Quaternion::Euler(0, 45, 0))).extents, {1.4142F, 1, 1.4142F}));
  EXPECT_EQ(Plane(Vector3::Up, Vector3(0, 1, 0)).Raycast({{0, 4, 0}, Vector3::Down}), 3);
  EXPECT_EQ(Plane().Raycast({{0, 4, 0}, Vector3::Right}), std::nullopt);
  // The rectangles share x from 3 to 4 but no y, and the missing overlap becomes height 0, not a
  // negative one.
  EXPECT_EQ(Rect(0, 0, 4, 4).Intersection({3, 5, 4, 4}).Size(), Vector2(1, 0));
}

TEST(AnimationCurve, FollowsItsTangentsAndStaysLevelOutside) {
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 0, 3, 8).Evaluate(1.5F), 2);
  const AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // With level tangents the curve is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(eased.Evaluate(0.25F), 0.15625F);
  EXPECT_EQ(eased.Evaluate(-5), 0);
  EXPECT_EQ(eased.Evaluate(5), 1);
  // The keys are given out of order and must be sorted. The infinite tangent makes a step, so the
  // value 2 holds right up to the next key.
  EXPECT_EQ(AnimationCurve({{1, 9}, {0, 2, 0, Math::Infinity}}).Evaluate(0.99F), 2);
}

TEST(Color, ParsesConvertsAndBlends) {
  EXPECT_EQ(Color::Parse("#f80")->ToHex(), "FF8800FF");
  EXPECT_EQ(Color::Parse("#11223344")->ToHex(), "11223344");
  EXPECT_EQ(Color::Parse("Red"), Color::Red);
  for (const char* bad : {"", "#", "#12345", "#ggg", "reddish"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
  // Channels are clamped first, and here 127.5 goes up to 128.
  EXPECT_EQ(Color32(Color(2, -1, 0.5F)), Color32(255, 0, 128));
  // 126.5 and 127.5 of 255: halves go to the even byte.
  EXPECT_EQ(Color32::RoundHalfEven(Color(126.5F / 255, 127.5F / 255, 2, -1)), Color32(126, 128, 255, 0));
  const Vector3 hsv = Color(0.2F, 0.4F, 0.8F).ToHsv();
  EXPECT_TRUE(Color::Approximately(Color::FromHsv(hsv.x, hsv.y, hsv.z), {0.2F, 0.4F, 0.8F}));

  Gradient gradient;
  // These colour keys are also unsorted. At 0.75 the colour is halfway from red to blue; at 0.25,
  // before the first colour key, red holds while alpha still blends.
  gradient.SetKeys({{Color::Blue, 1}, {Color::Red, 0.5F}}, {{0, 0}, {1, 1}});
  EXPECT_EQ(gradient.Evaluate(0.75F), Color(0.5F, 0, 0.5F, 0.75F));
  EXPECT_EQ(gradient.Evaluate(0.25F), Color(1, 0, 0, 0.25F));
}

TEST(Random, CoversItsRangeAndRepeatsForASeed) {
  RandomSource first(3);
  RandomSource second(3);
  std::array<int, 4> counts{};
  for (int draw = 0; draw < 4000; ++draw) {
    const int value = first.Range(-2, 2);
    ASSERT_EQ(value, second.Range(-2, 2));
    // The upper bound is excluded, so the values -2 to 1 fill slots 0 to 3, and at() would throw
    // for a stray one.
    ++counts.at(value + 2);
  }
  for (const int count : counts) EXPECT_NEAR(count, 1000, 120);
  EXPECT_EQ(first.Range(5, 5), 5);
}

}  // namespace
}  // namespace Vell
