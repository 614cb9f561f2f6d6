#include <string>
#include <vector>

#include "HudTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/Register.h"
#include "ui/framework/images/UIFollowTarget.h"
#include "ui/game/hud/UIAttachName.h"
#include "ui/game/hud/UIDistanceOrder.h"
#include "ui/game/hud/UIFollowDistance.h"

namespace Halcyra {
namespace {

using namespace Vell;
using Testing::HudTest;

/// A main camera at the origin looking along +z, a target, and plates under a canvas of its own sorting order, 5.
class NamePlateTest : public HudTest {
 protected:
  NamePlateTest() {
    RegisterUIFramework();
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

TEST_F(NamePlateTest, TheNearerOfTwoOverlappingPlatesHidesTheFartherOnesText) {
  // Two plates under one ordering parent, each an opaque background of its own colour with a white name, over a
  // hero 5 units away and a wisp behind him and a little to the right; the wisp's plate comes last.
  UI::RectTransform& holder = NewRect({{0, 0}, {200, 200}});
  holder.GetGameObject().AddComponent<UIDistanceOrder>();
  Transform& wisp = NewObject("Wisp").GetTransform();
  const auto plate = [&](Transform& figure, const char* background, const char* name) -> UI::RectTransform& {
    GameObject& made = Spawn(fmt::format(R"({{"name": "Plate", "components": [
      {{"type": "RectTransform", "sizeDelta": [120, 30]}}, {{"type": "Image", "color": {}}}, {{"type": "UIFollowTarget"}}],
      "children": [{{"name": "Name", "components": [
        {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {{"type": "Text", "text": "{}", "fontSize": 22, "alignment": "MiddleCenter", "color": [1, 1, 1, 1]}}]}}]}})",
                                         background, name),
                             &holder.GetTransform());
    auto& follow = made.RequireComponent<UIFollowTarget>();
    follow.SetTarget(figure);
    follow.SetCanvas(canvas);
    return made.RequireComponent<UI::RectTransform>();
  };
  const Color heroBlue{0.05F, 0.1F, 0.3F, 1};
  const Color wispRed{0.3F, 0.05F, 0.05F, 1};
  PutTarget(5);
  wisp.SetPosition({1.5F, 0, 10});
  UI::RectTransform& heroPlate = plate(target, "[0.05, 0.1, 0.3, 1]", "");
  UI::RectTransform& wispPlate = plate(wisp, "[0.3, 0.05, 0.05, 1]", "WWWWWW");
  Step(2);

  // The hero's plate lies over the wisp's, whose name runs under it: not a pixel of that name shows through.
  const auto inside = [](const UI::RectTransform& rect) {
    // On an overlay the world is the screen; the first corner is the lower left, the third the upper right.
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return Rect::MinMax(corners[0].x + 2, corners[0].y + 2, corners[2].x - 2, corners[2].y - 2);
  };
  const auto mostApart = [](const Bitmap& picture, const Rect& area, Color from) {
    float most = 0;
    for (int y = Math::ToInt(area.y); y < Math::ToInt(area.YMax()); ++y) {
      for (int x = Math::ToInt(area.x); x < Math::ToInt(area.XMax()); ++x) {
        const Color pixel = picture.At(x, y);
        most = std::max({most, std::abs(pixel.r - from.r), std::abs(pixel.g - from.g), std::abs(pixel.b - from.b)});
      }
    }
    return most;
  };
  Bitmap picture = Testing::ScreenPixels();
  Testing::SavePicture(picture, "plates-hero-nearer");
  const Rect heroArea = inside(heroPlate);
  const Rect wispArea = inside(wispPlate);
  ASSERT_TRUE(heroArea.Overlaps(wispArea)) << "the plates do not overlap";
  EXPECT_LT(mostApart(picture, heroArea, heroBlue), 0.02F);
  EXPECT_GT(mostApart(picture, wispArea, wispRed), 0.5F) << "the wisp's name shows nowhere";
  EXPECT_EQ(heroPlate.GetTransform().SiblingIndex(), 1);

  // The wisp comes closer than the hero: now its plate, name and all, lies over his.
  heroPlate.GetGameObject().GetTransform().Find("Name")->GetGameObject().RequireComponent<UI::Text>().SetText("WWWWWW");
  wispPlate.GetGameObject().GetTransform().Find("Name")->GetGameObject().RequireComponent<UI::Text>().SetText("");
  wisp.SetPosition({0.45F, 0, 3});
  PutTarget(6);
  Step(2);
  picture = Testing::ScreenPixels();
  Testing::SavePicture(picture, "plates-wisp-nearer");
  EXPECT_LT(mostApart(picture, inside(wispPlate), wispRed), 0.02F);
  EXPECT_EQ(wispPlate.GetTransform().SiblingIndex(), 1);
}

}  // namespace
}  // namespace Halcyra
