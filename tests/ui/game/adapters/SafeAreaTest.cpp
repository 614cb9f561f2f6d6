#include "core/events/EventDispatcher.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Fitters.h"
#include "platform/android/DeviceTool.h"
#include "platform/host/JavaBridge.h"
#include "ui/game/adapters/LoadRawImage.h"
#include "ui/game/adapters/SafeAreaAdpater.h"
#include "ui/game/hud/HudTest.h"
#include "ui/game/texts/FontTextureReBuild.h"

namespace Halcyra {
namespace {

using namespace Vell;
using Testing::IsColor;
using Testing::ScreenPixel;

/// A canvas that scales a reference of 1334 x 750 units to the screen's width, with a device that reports `notch`.
class SafeAreaTest : public Testing::HudTest {
 protected:
  SafeAreaTest() {
    auto& scaler = canvas->GetGameObject().AddComponent<UI::CanvasScaler>();
    scaler.SetScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1334, 750});
    JavaClass::Register(DeviceTool::JavaClassName)->Define("getNotchScreenInfo", [this](const JavaArgs&) {
      ++queries;
      return JavaValue(JavaText(notch));
    });
    Run("calls = 0");
  }

  /// A white panel over the whole canvas, with a fitter of that kind.
  template <class Fit>
  UI::RectTransform& Panel() {
    UI::RectTransform& panel = NewImage({}, Color::White).GetRectTransform();
    panel.GetGameObject().AddComponent<Fit>();
    return panel;
  }

  void CountCallbacks(std::string_view type) {
    Run(fmt::format("{}.SetSafeAreaChangeCallBack(function() calls = calls + 1 end)", type));
  }

  int Calls() { return Eval<int>("calls"); }

  std::string notch;
  int queries = 0;
};

TEST_F(SafeAreaTest, AReportedNotchInsetsThePanelOnceWithOneCallback) {
  Screen::SetResolution(240, 108, false);
  notch = "88_0_2224_1080_2400_1080_ignored";
  CountCallbacks("SafeAreaAdpater");
  UI::RectTransform& panel = Panel<SafeAreaAdpater>();
  Advance(3);
  EXPECT_EQ(panel.OffsetMin(), Vector2(48, 0));
  EXPECT_EQ(panel.OffsetMax(), Vector2(-50, 0));
  EXPECT_EQ(Calls(), 1);
  EXPECT_LE(queries, 4);
  EXPECT_EQ(SafeAreaAdpater::State().referenceSafeArea, Rect(48, 0, 1236, 750));

  // 48 and 50 units of 1334 are 8.6 and 9 of the screen's 240 pixels.
  EXPECT_THAT(ScreenPixel(4, 54), IsColor(Color::Black));
  EXPECT_THAT(ScreenPixel(12, 54), IsColor(Color::White));
  EXPECT_THAT(ScreenPixel(227, 54), IsColor(Color::White));
  EXPECT_THAT(ScreenPixel(235, 54), IsColor(Color::Black));

  // A callback set after the change hears of it at once; a panel made later fits itself as it starts.
  Run("SafeAreaAdpater.SetSafeAreaChangeCallBack(function() late = true end)");
  EXPECT_TRUE(Eval<bool>("late"));
  UI::RectTransform& later = Panel<SafeAreaAdpater>();
  EXPECT_EQ(later.OffsetMax(), Vector2(-50, 0));
}

TEST_F(SafeAreaTest, NoUsableReportLeavesThePanelAloneAndCallsNothing) {
  Screen::SetResolution(240, 108, false);
  const std::pair<const char*, const char*> cases[] = {
      {"the whole screen", "0_0_240_108_0_0"},
      {"too few fields", "10_0_2340"},
      {"a zero area", "0_0_0_0_2400_1080"},
  };
  CountCallbacks("SafeAreaAdpater");
  for (const auto& [what, report] : cases) {
    notch = report;
    UI::RectTransform& panel = Panel<SafeAreaAdpater>();
    Advance(2.5F);
    EXPECT_EQ(panel.OffsetMin(), Vector2::Zero) << what;
    EXPECT_EQ(panel.OffsetMax(), Vector2::Zero) << what;
    DestroyImmediate(panel.GetGameObject());
  }
  EXPECT_EQ(Calls(), 0);

  // A panel authored with a negative left offset is never fitted, and a device tool that fails is no report.
  notch = "88_0_2224_1080_2400_1080";
  UI::RectTransform& authored = Panel<SafeAreaAdpater>();
  authored.SetOffsets({-5, 0}, {0, 0});
  Advance(1.5F);
  EXPECT_EQ(authored.OffsetMin(), Vector2(-5, 0));
  JavaClass::Find(DeviceTool::JavaClassName)->Define("getNotchScreenInfo", [](const JavaArgs&) -> JavaValue {
    throw JavaError("java.lang.IllegalStateException: no notch information");
  });
  authored.SetOffsets({0, 0}, {0, 0});
  Advance(1.5F);
  EXPECT_EQ(authored.OffsetMin(), Vector2::Zero);
  EXPECT_EQ(Calls(), 0);
}

TEST_F(SafeAreaTest, TheFullViewInsetsScreensTwiceAsWideAsTheyAreHigh) {
  struct Case {
    int width, height;
    float inset;
    int calls;
  };
  // A height of 608 gives a scaled height of 749 of 750 units, which must not count as a change in every frame.
  for (const Case& each : {Case{192, 108, 0, 0}, Case{240, 108, 60, 1}, Case{1216, 608, 60, 1}}) {
    Screen::SetResolution(each.width, each.height, false);
    SafeAreaAdpaterFullView::State() = {};
    Run("calls = 0");
    CountCallbacks("SafeAreaAdpaterFullView");
    UI::RectTransform& panel = Panel<SafeAreaAdpaterFullView>();
    Advance(2.5F);
    EXPECT_EQ(panel.OffsetMin(), Vector2(each.inset, 0)) << each.width;
    EXPECT_EQ(panel.OffsetMax(), Vector2(-each.inset, 0)) << each.width;
    EXPECT_EQ(Calls(), each.calls) << each.width;
    DestroyImmediate(panel.GetGameObject());
  }
  SetGlobal("panel", Ref(NewRect({}).GetGameObject()));
  EXPECT_EQ(Eval<int>("SafeAreaAdpaterFullView.Bind(panel).AddWidthMax"), 60);
  EXPECT_EQ(Eval<int>("SafeAreaAdpaterFullView.Bind(panel).WidthScale"), 60);
}

/// A text that counts its mesh builds and takes no notice of font rebuilds by itself.
struct CountingText : UI::Text {
  static void Describe(TypeBuilder<CountingText>&) {}
  void OnEnable() override {
    Text::OnEnable();
    IgnoreFontRebuilds(true);
  }
  void PopulateMesh(UI::VertexBuilder& builder) override {
    ++builds;
    Text::PopulateMesh(builder);
  }
  int builds = 0;
};

TEST_F(SafeAreaTest, FontRebuildsAreCollectedWhileOpenAndRefreshedOnceASecondAfterTheLast) {
  RegisterType<CountingText>([](TypeBuilder<CountingText>& type) { type.ScriptName("CountingText"); });
  auto& text = NewRect({{0, 0}, {100, 20}}).GetGameObject().AddComponent<CountingText>();
  text.SetText("Sword");
  Step();
  FontTextureReBuild& rebuild = FontTextureReBuild::Instance();
  // The game's root calls the refresh every frame; here the test does, at the moments it looks.
  const auto buildsAfter = [&](float seconds) {
    Advance(seconds);
    rebuild.Update();
    Step();
    return text.builds;
  };
  const int built = buildsAfter(0);
  rebuild.SetCanRefresh(true);
  Font::TextureRebuilt().Invoke(Font::Default());
  EXPECT_EQ(buildsAfter(1.5F), built);

  // Open: each rebuild pushes the refresh back by a second.
  Run("FontTextureReBuild.Instance:SetIsOpen(true)");
  Font::TextureRebuilt().Invoke(Font::Default());
  Advance(0.7F);
  Font::TextureRebuilt().Invoke(Font::Default());
  EXPECT_EQ(buildsAfter(0.7F), built);
  EXPECT_EQ(buildsAfter(0.5F), built + 1);
  EXPECT_EQ(buildsAfter(1.5F), built + 1);

  // Refreshing not allowed: collected all the same, and refreshed once it is.
  Run("FontTextureReBuild.Instance:SetCanRefresh(false)");
  Font::TextureRebuilt().Invoke(Font::Default());
  EXPECT_EQ(buildsAfter(1.5F), built + 1);
  rebuild.SetCanRefresh(true);
  EXPECT_EQ(buildsAfter(0), built + 2);
}

TEST_F(SafeAreaTest, ALoadRawImageShowsNothingUntilItsTextureArrivesAndTellsTheScripts) {
  auto& events = NewWith<EventDispatcher>("Events");
  events.EnableLoadRawImageFunc = Eval<Qelua::LuaFunction>("function(list) enabled = #list end");
  GameObject& slot = NewRect({{0, 0}, {10, 10}}).GetGameObject();
  auto& raw = slot.AddComponent<UI::RawImage>();
  slot.AddComponent<UI::AspectRatioFitter>();
  auto& loader = slot.AddComponent<LoadRawImage>();
  EXPECT_FALSE(raw.Enabled());
  Step(2);
  EXPECT_EQ(Eval<int>("enabled"), 1);

  SetGlobal("loader", Ref(loader));
  SetGlobal("picture", Ref<Texture>(Texture2D::New(512, 256)));
  Run("loader.AutoUpdateAspectRatio = true loader.AutoFitNativeSize = true loader:SetTexture(picture)");
  EXPECT_TRUE(raw.Enabled());
  EXPECT_FLOAT_EQ(slot.RequireComponent<UI::AspectRatioFitter>().AspectRatio(), 2);
  EXPECT_EQ(raw.GetRectTransform().SizeDelta(), Vector2(512, 256));
  Run("loader:DestroyRawImageTexture()");
  EXPECT_FALSE(raw.GetTexture());
}

}  // namespace
}  // namespace Halcyra
