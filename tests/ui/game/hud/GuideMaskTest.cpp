#include <cmath>
#include <string>

#include "HudTest.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/render/Camera.h"
#include "ui/game/hud/GuideMask.h"

namespace Halcyra {
namespace {

using namespace Vell;
using Testing::HudTest;
using Testing::IsColor;
using Testing::ScreenPixel;

const Color dimmed{0.3F, 0.3F, 0.3F, 1};

/// A white screen, a 40 x 20 button whose centre is at (140, 50), and a UI camera.
class GuideMaskTest : public HudTest {
 protected:
  GuideMaskTest() { Provide("mask", mask); }

  /// Steps until the spotlight's hole has closed on the button.
  void CloseOnButton(const Material& material, float radius) {
    for (int frame = 0; frame < 200 && material.GetFloat("_Radius") > radius; ++frame) Step();
  }

  UI::Image& background = NewImage({{0, 0}, {200, 200}}, Color::White);
  UI::RectTransform& button = NewRect({{120, 40}, {40, 20}}, nullptr, "Button");
  UI::RectTransform& root = NewRect({{0, 0}, {200, 200}}, nullptr, "Root");
  Camera& uiCamera = NewWith<Camera>("UICamera");
  Ref<Material> mask = Material::New(Shader::Find("UI/GuideMask"));
  // For a button of 0.2 by 0.1 of the root: sqrt(0.01 / 2) + sqrt(0.01 / 2 + 0.04 - 0.02).
  const float closed = std::sqrt(0.005F) + std::sqrt(0.025F);
};

TEST_F(GuideMaskTest, TheSpotlightWaitsThenClosesOnTheButtonAndTheHoleShowsInPixels) {
  GameObject& overlay = Spawn(R"({"name": "Guide", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
    "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image", "material": "mask"}, {"type": "GuideMask", "waitTime": 0.5}]})",
                              &canvas->GetTransform());
  auto& guide = overlay.RequireComponent<GuideMask>();
  guide.uiRect = button;
  guide.rootRect = root;
  guide.cam = uiCamera;
  // Asked before its start, the guide runs once the material is known.
  Run("GuideMask.Instance.ChangeSpeed = 10\nGuideMask.Instance:DoChangeEffect()");
  Step(3);
  // While it waits the hole covers the whole screen.
  EXPECT_EQ(mask->GetFloat("_Radius"), 2);
  EXPECT_THAT(ScreenPixel(5, 195), IsColor(Color::White));
  Advance(0.5F);
  CloseOnButton(*mask, closed);
  EXPECT_FLOAT_EQ(mask->GetFloat("_Radius"), closed);
  // The centres lie on the button's long axis, half its height in from either end.
  EXPECT_FLOAT_EQ(mask->GetFloat("_Center_X"), 0.65F);
  EXPECT_FLOAT_EQ(mask->GetFloat("_Center_XR"), 0.75F);
  EXPECT_FLOAT_EQ(mask->GetFloat("_Center_Y"), 0.25F);
  EXPECT_FLOAT_EQ(mask->GetFloat("_Center_YR"), 0.25F);
  Step();
  for (const Vector2 lit : {Vector2(140, 50), Vector2(122, 42), Vector2(158, 58)}) {
    EXPECT_THAT(ScreenPixel(static_cast<int>(lit.x), static_cast<int>(lit.y)), IsColor(Color::White))
        << lit.x << ", " << lit.y;
  }
  for (const Vector2 dark : {Vector2(140, 90), Vector2(178, 50), Vector2(5, 195)}) {
    EXPECT_THAT(ScreenPixel(static_cast<int>(dark.x), static_cast<int>(dark.y)), IsColor(dimmed, 3))
        << dark.x << ", " << dark.y;
  }
}

TEST_F(GuideMaskTest, OnACameraTheSpotlightDimsThePictureButTheHole) {
  background.GetGameObject().SetActive(false);
  uiCamera.GetGameObject().SetActive(false);
  const Ref<Material> effect = Material::New(Shader::Find("Hidden/GuideMask"));
  effect->SetColor("_Color", Color::Blue);
  Provide("effect", effect);
  GameObject& world = Spawn(R"({"name": "World", "components": [
    {"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [1, 0, 0, 1]},
    {"type": "GuideMask", "ma": "effect", "waitTime": 0, "ChangeSpeed": 20}]})");
  // A tall button this time, 20 x 60 with its centre at (70, 130), whose centres stack up.
  button.SetOffsets({60, 100}, {80, 160});
  auto& guide = world.RequireComponent<GuideMask>();
  guide.uiRect = button;
  guide.rootRect = root;
  guide.cam = world.RequireComponent<Camera>();
  guide.DoChangeEffect();
  // 0.1 by 0.3: sqrt(0.01 / 2) + sqrt(0.01 / 2 + 0.09 - 0.03).
  const float tall = std::sqrt(0.005F) + std::sqrt(0.065F);
  CloseOnButton(*effect, tall);
  EXPECT_FLOAT_EQ(effect->GetFloat("_Radius"), tall);
  EXPECT_FLOAT_EQ(effect->GetFloat("_Center_Y"), 0.55F);
  EXPECT_FLOAT_EQ(effect->GetFloat("_Center_YR"), 0.75F);
  Step();
  EXPECT_THAT(ScreenPixel(70, 130), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(62, 102), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(150, 130), IsColor(Color::Blue));
  EXPECT_THAT(ScreenPixel(70, 20), IsColor(Color::Blue));
}

TEST_F(GuideMaskTest, WithoutAMaterialTheGuideSaysSoAndShowsNothing) {
  GameObject& overlay = Spawn(R"({"name": "Guide", "components": [{"type": "GuideMask"}]})", &canvas->GetTransform());
  auto& guide = overlay.RequireComponent<GuideMask>();
  guide.DoChangeEffect();
  Step(3);
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Can not find GuideMaskShader!")));
  EXPECT_FALSE(guide.Material());
}

}  // namespace
}  // namespace Halcyra
