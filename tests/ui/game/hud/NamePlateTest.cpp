#include <string>
#include <vector>

#include "HudTest.h"
#include "engine/render/Camera.h"
#include "ui/game/hud/UIAttachName.h"
#include "ui/game/hud/UIFollowDistance.h"

namespace Halcyra {
namespace {

using namespace Vell;
using Testing::HudTest;

/// A main camera at the origin looking along +z, a target, and plates under a canvas of its own sorting order, 5.
class NamePlateTest : public HudTest {
 protected:
  NamePlateTest() {
    camera.GetGameObject().SetTag("MainCamera");
    plates.SetOverrideSorting(true);
    plates.SetSortingOrder(5);
  }

  /// A plate that shows in full within 10 units and not at all beyond 20, with its own canvas.
  UIFollowDistance& NewPlate(float fadeTime = 0.5F) {
    GameObject& plate = Spawn(R"({"name": "Plate", "components": [{"type": "RectTransform", "sizeDelta": [40, 10]},
      {"type": "Canvas"}, {"type": "UIFollowDistance", "minDistance": 10, "maxDistance": 20, "fadeTime": )" +
                                  std::to_string(fadeTime) + "}]}",
                              &plates.GetTransform());
    return plate.RequireComponent<UIFollowDistance>();
  }

  static float Scale(const UIFollowDistance& plate) { return plate.GetTransform().LocalScale().x; }
  static int Order(const UIFollowDistance& plate) { return plate.RequireComponent<UI::Canvas>().SortingOrder(); }
  void PutTarget(float z) { target.SetPosition({0, 0, z}); }

  Camera& camera = NewWith<Camera>("Camera");
  Transform& target = NewObject("Hero").GetTransform();
  UI::Canvas& plates = NewRect({{0, 0}, {200, 200}}).GetGameObject().AddComponent<UI::Canvas>();
};

TEST_F(NamePlateTest, ThePlateShowsInFullNearByTheCurveBetweenAndNotAtAllBehindOrFarAway) {
  UIFollowDistance& plate = NewPlate();
  Step();
  const struct {
    float z;
    float scale;
  } cases[] = {
      {5, 1}, {10, 1}, {15, 0.5F}, {12.5F, 0.75F}, {20, 0}, {20.01F, 0}, {-5, 0}, {0.5F, 1},
  };
  for (const auto& each : cases) {
    PutTarget(each.z);
    // Setting the target measures at once and skips the fade.
    plate.SetTargetTransform(target);
    EXPECT_NEAR(Scale(plate), each.scale, 1e-4) << each.z;
    EXPECT_EQ(plate.Timer(), -1) << each.z;
  }
  EXPECT_FALSE([&] {
    PutTarget(-5);
    return plate.IsVisible();
  }());

  // Without a target the plate shows at full size.
  plate.SetTargetTransform(nullptr);
  plate.UpdateDistance();
  EXPECT_EQ(Scale(plate), 1);
}

TEST_F(NamePlateTest, CurveChangesEaseInOverTheFadeTimeOrShowAtOnceWithoutOne) {
  UIFollowDistance& easing = NewPlate(0.5F);
  UIFollowDistance& instant = NewPlate(0);
  UIFollowDistance& negative = NewPlate(-1);
  Step();
  PutTarget(5);
  for (UIFollowDistance* plate : {&easing, &instant, &negative}) plate->SetTargetTransform(target);
  PutTarget(15);
  Step(3);
  // Every plate has checked by now; only the first one eases.
  EXPECT_GT(Scale(easing), 0.5F);
  EXPECT_LT(Scale(easing), 1);
  EXPECT_GT(easing.Timer(), 0);
  EXPECT_FLOAT_EQ(Scale(instant), 0.5F);
  EXPECT_FLOAT_EQ(Scale(negative), 0.5F);
  Advance(0.6F);
  EXPECT_NEAR(Scale(easing), 0.5F, 1e-3);

  // A plate coming back from nothing shows at once too.
  PutTarget(25);
  Step(3);
  EXPECT_EQ(Scale(easing), 0);
  PutTarget(15);
  Step(3);
  EXPECT_FLOAT_EQ(Scale(easing), 0.5F);
}

TEST_F(NamePlateTest, ANearerPlateDrawsAboveItsParentCanvasByItsScale) {
  UIFollowDistance& plate = NewPlate(0);
  Step();
  PutTarget(12.5F);
  plate.SetTargetTransform(target);
  auto& own = plate.RequireComponent<UI::Canvas>();
  EXPECT_TRUE(own.OverrideSorting());
  EXPECT_EQ(Order(plate), 5 + 750);
  PutTarget(5);
  Step(2);
  EXPECT_EQ(Order(plate), 5 + 1000);
}

TEST_F(NamePlateTest, WithTenPlatesEachChecksOnceEveryTenFramesAndFewerPlatesCheckMoreOften) {
  std::vector<UIFollowDistance*> all;
  for (int i = 0; i < 10; ++i) all.push_back(&NewPlate(0));
  Step();
  PutTarget(5);
  for (UIFollowDistance* plate : all) plate->SetTargetTransform(target);
  EXPECT_EQ(UIFollowDistance::TotalCount(), 10);
  const auto shrunk = [&] {
    int count = 0;
    for (const UIFollowDistance* plate : all) count += plate->IsActiveAndEnabled() && Scale(*plate) < 1 ? 1 : 0;
    return count;
  };
  Step(20);
  PutTarget(15);
  for (int frame = 1; frame <= 10; ++frame) {
    Step();
    EXPECT_EQ(shrunk(), frame);
  }

  all.back()->GetGameObject().SetActive(false);
  EXPECT_EQ(UIFollowDistance::TotalCount(), 9);
  // After one more check each, the nine remaining plates check every nine frames.
  PutTarget(5);
  Step(10);
  PutTarget(15);
  Step(9);
  EXPECT_EQ(shrunk(), 9);
}

TEST_F(NamePlateTest, AnAttachedNameFollowsItsTargetAndVanishesWhileTheTargetIsInactive) {
  UI::RectTransform& holder = NewRect({{50, 50}, {100, 100}});
  auto& name = NewRect({{0, 0}, {40, 10}}, &holder).GetGameObject().AddComponent<UIAttachName>();
  Transform& scale = NewObject("Scale").GetTransform();
  scale.SetLocalScale({2, 2, 2});
  target.SetPosition({30, 40, 0});
  name.target = target;
  name.parent = scale;
  Step();
  // The holder's centre, its origin, is at (100, 100) on the screen.
  EXPECT_EQ(name.GetTransform().LocalPosition(), Vector3(-70, -60, 0));
  EXPECT_EQ(name.GetTransform().LocalScale(), Vector3(2, 2, 2));

  target.GetGameObject().SetActive(false);
  target.SetPosition({100, 100, 0});
  scale.SetLocalScale({3, 3, 3});
  Step();
  EXPECT_EQ(name.GetTransform().LocalScale(), Vector3::Zero);
  EXPECT_EQ(name.GetTransform().LocalPosition(), Vector3(-70, -60, 0));
  target.GetGameObject().SetActive(true);
  Step();
  EXPECT_EQ(name.GetTransform().LocalPosition(), Vector3::Zero);
  EXPECT_EQ(name.GetTransform().LocalScale(), Vector3(3, 3, 3));
}

}  // namespace
}  // namespace Halcyra
