/*
 * Checks that a quality level reaches the engine settings, listeners and switched objects, that a
 * budget turns features on and off by priority and cost, and that a frame rate is averaged over a
 * period. QualityConfig is driven through static calls, both from C++ and from scripts. The budget
 * tests write "+name" or "-name" into one string from the callbacks, so a single comparison shows
 * what ran and in which order.
 */
#include "engine/bundles/AssetBundle.h"
#include "scene/PictureTest.h"
#include "scene/quality/FPSSampler.h"
#include "scene/quality/QualityBudget.h"
#include "scene/quality/QualityConfig.h"
#include "scene/quality/QualityControlActive.h"
#include "support/Bundles.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;

using QualityTest = PictureTest;

TEST_F(QualityTest, LevelsDriveTheEngineAndTellListeners) {
  LoadBundle({{"quality.asset", R"({"type": "QualityConfig", "levels": [
      {"name": "best", "pixelLightCount": 3}, {"name": "low", "lodBias": 0.5, "maximumLODLevel": 1, "shadows": 1}]})"}})
      ->LoadAsset<QualityConfig>("quality.asset");
  const QualitySettings& settings = QualitySettings::Current();
  // Loading the asset is enough to apply the first level; no level has been set here yet.
  EXPECT_EQ(settings.pixelLightCount, 3);

  // The first listener raises an error if it is called, and that must not keep the second from
  // counting.
  Run(R"(heard = 0
         QualityConfig.ListenQualityChanged(function() error('ignored') end)
         entry = QualityConfig.ListenQualityChanged(function() heard = heard + 1 end)
         QualityConfig.QualityLevel = 0
         QualityConfig.QualityLevel = 1
         assert(QualityConfig.Instance:GetLevel('low').Name == QualityConfig.Instance:GetLevel(1).Name)
         QualityConfig.SetOverrideShadowQuality(1, 0))");
  // The override of 0 beats the shadows of 1 that level "low" asks for; the -1 below lifts it, and
  // Hard returns.
  EXPECT_EQ(settings.shadows, ShadowQuality::None);
  Run("QualityConfig.SetOverrideShadowQuality(1, -1) QualityConfig.QualityLevel = -1 QualityConfig.QualityLevel = 5");
  EXPECT_EQ(settings.shadows, ShadowQuality::Hard);
  EXPECT_EQ(settings.pixelLightCount, 1);
  EXPECT_EQ(settings.maximumLodLevel, 1);
  // Setting 0, 1, -1 and 5 is heard three times; level 0 was already applied when the asset
  // loaded.
  EXPECT_EQ(Eval<int>("heard"), 3);

  Run("QualityConfig.OnGameStop() QualityConfig.UnlistenQualtiy(entry) QualityConfig.ClearInstance()");
  EXPECT_EQ(QualityConfig::QualityLevel(), 2);
  EXPECT_EQ(QualityConfig::Instance(), nullptr);
  EXPECT_THAT(ErrorOf("QualityConfig.UnlistenQualtiy(entry)"), ::testing::HasSubstr("already removed"));
}

TEST_F(QualityTest, ObjectsFollowTheGlobalLevelUnlessOverridden) {
  GameObject& root = Spawn(R"({"components": [{"type": "QualityControlActive", "controls": [
      {"Target": "@Sparks", "EnabledLevels": [true, true]}, {"Target": "@Lamp:Light", "EnabledLevels": [true]}]}],
    "children": [{"name": "Sparks"}, {"name": "Lamp", "components": [{"type": "Light"}]}]})");
  auto& control = root.RequireComponent<QualityControlActive>();
  const GameObject& sparks = root.GetTransform().GetChild(0).GetGameObject();

  QualityConfig::SetQualityLevel(1);
  EXPECT_TRUE(sparks.ActiveSelf());
  // The lamp's list has one entry, so level 1 lies past its end and counts as off. Its target is
  // the Light component, which is disabled while the object itself is left alone.
  EXPECT_FALSE(root.GetTransform().GetChild(1).GetComponent<Behaviour>()->Enabled());
  QualityConfig::SetQualityLevel(-1);
  EXPECT_FALSE(sparks.ActiveSelf());

  // While an override is set, the global level has no effect: level 3 is past both lists, yet the
  // sparks stay on until the reset.
  control.SetOverrideLevel(0);
  QualityConfig::SetQualityLevel(3);
  EXPECT_TRUE(sparks.ActiveSelf());
  control.ResetOverrideLevel();
  EXPECT_FALSE(sparks.ActiveSelf());
  control.SetOverrideLevel(0);
  control.SetOverrideLevel(3);
  EXPECT_FALSE(sparks.ActiveSelf());
}

class QualityBudgetTest : public PictureTest {
 protected:
  QualityBudget::Handle Add(const std::string& name, int priority, int cost) {
    // The name is captured by copy because the budget calls these functions long after Add() has
    // returned.
    return budget.AddPayload(
        priority, cost, [this, name] { calls += "+" + name; }, [this, name] { calls += "-" + name; });
  }

  QualityBudget budget{100};
  std::string calls;
};

TEST_F(QualityBudgetTest, ImportantFeaturesDisplaceOthersOnlyWithRoomToSpare) {
  Add("a", 1, 60);
  const auto important = Add("b", 5, 50);
  Add("c", 1, 50);
  Add("d", 3, 50);
  // Costs against 100: a uses 60; b needs 50 and outranks a, which goes. Then c fills up the 100.
  // Displacing c would give d exactly its 50 and nothing to spare, so d is turned off.
  EXPECT_EQ(calls, "+a-a+b+c-d");

  calls.clear();
  budget.RemovePayload(important);
  EXPECT_EQ(budget.Payload(), 50);
  EXPECT_THROW(budget.RemovePayload(important), Error);
  Add("e", 0, 51);
  budget.SetBudget(155);
  // Removing b calls nothing and leaves 50, and e would make 101. At 155, d raises the payload to
  // 100; a needs 60 of the 55 left, and e stays off although its 51 would fit.
  EXPECT_EQ(calls, "-e+d");
  budget.SetBudget(1000);
  budget.SetBudget(50);
  // At 50 the features go from the lowest priority up, e, c, a, until d alone fills the budget.
  EXPECT_EQ(calls, "-e+d+a+e-e-c-a");
}

TEST_F(QualityBudgetTest, ScriptCallbacksMayFailOrUseTheBudget) {
  // The handle is declared before the call so that the closure can see it. A failing "on" callback
  // still leaves its cost of 8 counted, and the "off" callback removes its own payload while the
  // budget is being lowered.
  Run(R"(local budget = QualityBudget.New(10)
         local handle
         handle = budget:AddPayload(1, 8, function() error('broken') end, function() budget:RemovePayload(handle) end)
         assert(budget.Payload == 8)
         budget:SetBudget(5)
         budget:SetBudget(50)
         assert(budget.Payload == 0 and budget.Budget == 50))");
  EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("broken")));
}

TEST_F(QualityTest, TheSamplerAveragesAPeriodAndCapsLongFrames) {
  auto& sampler =
      Spawn(R"({"components": [{"type": "FPSSampler", "samplePeriod": 2}]})").RequireComponent<FPSSampler>();
  std::vector<int> rates;
  sampler.FPSEvent.Add([&](int rate) { rates.push_back(rate); });
  Step(1, 3);
  Step(55, 1.0F / 30);
  // The 3 s frame alone would outlast the period of 2 s. The 55 frames after it add 1.83 s and
  // still bring no rate, so it counted for far less.
  EXPECT_TRUE(rates.empty());
  Step(66, 1.0F / 30);
  EXPECT_THAT(rates, ElementsAre(29, 30));
}

}  // namespace
}  // namespace Halcyra
