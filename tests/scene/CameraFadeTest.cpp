/*
 * Checks a timed fade laid over the courtyard's picture, driven from scripts and from C++, by
 * reading both its progress value and the pixels that result. Progress starts at 1, the plain
 * picture, runs down to 0, dark, and climbs back to 1. The tests spawn a fade camera, trigger it,
 * move time on and compare. The fade and its camera are enabled only while a fade is under way.
 */
#include "scene/camera/CameraFadeInAndOut.h"

#include "engine/object/GameObject.h"
#include "scene/Courtyard.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::FloatNear;

/// A second camera over the courtyard's, with the fade on it.
class CameraFadeTest : public CourtyardTest {
 protected:
  CameraFadeInAndOut& SpawnFade(float seconds = 1) {
    GameObject& object = Spawn(R"({"components": [{"type": "Camera"}, {"type": "CameraFadeInAndOut"}]})");
    auto& lens = object.RequireComponent<Camera>();
    lens.CopyFrom(camera);
    // Set after CopyFrom, so that a copied depth cannot replace it.
    lens.SetDepth(1);
    auto& fade = object.RequireComponent<CameraFadeInAndOut>();
    fade.time = seconds;
    return fade;
  }

  static bool Shown(const CameraFadeInAndOut& fade) {
    return fade.Enabled() && fade.GetGameObject().RequireComponent<Camera>().Enabled();
  }
};

TEST_F(CameraFadeTest, AFadeDarkensThePictureForItsTimeAndBringsItBackOverAsLongAgain) {
  CameraFadeInAndOut& fade = SpawnFade(3);
  const Color plain = SeenNext(cubePlace);
  ASSERT_GT(plain.r, 0.3F);
  EXPECT_FALSE(Shown(fade));
  EXPECT_EQ(Eval<CameraFadeInAndOut*>("CameraFadeInAndOut.Instance"), &fade);

  // The new time must count for this trigger: after 0.5 s a fade of 1 s is at 0.5, while the 3 s
  // given at the spawn would leave it near 0.83.
  Run("CameraFadeInAndOut.Instance.time = 1 CameraFadeInAndOut.Instance:TriggerFade()");
  EXPECT_TRUE(Shown(fade));
  Advance(0.5F);
  EXPECT_THAT(Eval<float>("CameraFadeInAndOut.Instance.fadeProcess"), FloatNear(0.5F, 0.05F));
  EXPECT_TRUE(Eval<bool>("CameraFadeInAndOut.Instance.shader == nil"));
  EXPECT_THAT(Seen(cubePlace).r, FloatNear(plain.r * 0.5F, 0.06F));

  Advance(0.5F);
  EXPECT_THAT(fade.fadeProcess, FloatNear(0, 0.03F));
  EXPECT_LT(SeenNext(cubePlace).r, 0.05F);
  SavePicture(ScreenPixels(), "Faded");

  // That makes 2.05 s in all, just past 1 s down and 1 s up, so progress must be exactly 1.
  Advance(1.05F);
  EXPECT_EQ(fade.fadeProcess, 1);
  EXPECT_FALSE(Shown(fade));
  EXPECT_THAT(SeenNext(cubePlace), IsColor(plain));
}

TEST_F(CameraFadeTest, TriggeringAgainRestartsAndKillingPutsThePictureBack) {
  CameraFadeInAndOut& fade = SpawnFade(1);
  const Color plain = SeenNext(cubePlace);
  fade.TriggerFade();
  Advance(0.9F);
  fade.TriggerFade();
  Step();
  // The first fade had reached about 0.1, so a value this high means progress began again from 1.
  EXPECT_GT(fade.fadeProcess, 0.9F);
  Advance(1);
  EXPECT_TRUE(Shown(fade));
  EXPECT_LT(fade.fadeProcess, 0.1F);

  Run("CameraFadeInAndOut.Instance:KillFadeTween()");
  EXPECT_EQ(fade.fadeProcess, 1);
  EXPECT_FALSE(Shown(fade));
  EXPECT_FALSE(fade.IsFading());
  Advance(1);
  EXPECT_EQ(fade.fadeProcess, 1);
  EXPECT_THAT(SeenNext(cubePlace), IsColor(plain));
}

TEST_F(CameraFadeTest, TheFirstLivingFadeIsTheInstanceAndADestroyedOneCountsAsNone) {
  CameraFadeInAndOut& first = SpawnFade();
  CameraFadeInAndOut& second = SpawnFade();
  EXPECT_THAT(TakeErrors(), ElementsAre("请不要重复实例化单例"));
  EXPECT_EQ(CameraFadeInAndOut::Instance(), &first);

  first.TriggerFade();
  Destroy(first.GetGameObject());
  Advance(0.5F);
  // The second fade still lives but does not move up; the place stays empty until a new fade is
  // spawned.
  EXPECT_EQ(CameraFadeInAndOut::Instance(), nullptr);

  second.TriggerFade();
  Advance(0.5F);
  EXPECT_THAT(second.fadeProcess, FloatNear(0.5F, 0.05F));
  CameraFadeInAndOut& third = SpawnFade();
  EXPECT_THAT(TakeErrors(), ElementsAre());
  EXPECT_EQ(CameraFadeInAndOut::Instance(), &third);

  Run("CameraFadeInAndOut.Instance:SetCameraDepth(5)");
  EXPECT_EQ(third.GetGameObject().RequireComponent<Camera>().Depth(), 5);
}

}  // namespace
}  // namespace Halcyra
