/*
 * Pins down the default values of the configuration's rows, then loads one stored configuration
 * with a row in every kind of list and compares it field by field. The stored text covers nested
 * rows, enumerations given by name, identities written as two names joined by a colon, an optional
 * colour and a link to another asset. Fields left out of the text are checked as well, since they
 * must keep the defaults that the first test states.
 */
#include "actors/config/PrefabDataConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "actors/Register.h"
#include "actors/shadows/Footprint.h"
#include "assets/identity/AssetID.h"
#include "engine/object/DataAsset.h"
#include "support/Bundles.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using Config = PrefabDataConfig;

// Types are registered in the constructor, before a test body can load anything, because the
// stored assets name their types as text.
class PrefabDataConfigTest : public Testing::AssetTest {
 protected:
  PrefabDataConfigTest() { RegisterActors(); }

  /// A configuration read from a `.asset` file of these fields, beside a footprint asset "print".
  static Ref<Config> Load(const std::string& fields) {
    // The fields are pasted behind a comma inside the outer braces, so pass at least one JSON
    // member and no braces around the whole. An empty string would leave a trailing comma.
    return Testing::LoadBundle({{"config.asset", R"({"type": "PrefabDataConfig", )" + fields + "}"},
                                {"print.asset", R"({"type": "Footprint", "duration": 7})"}})
        ->LoadAsset<Config>("config");
  }
};

TEST_F(PrefabDataConfigTest, ANewConfigurationHoldsItsDefaultsAndACameraShakeRowShakesTwiceGently) {
  // These values matter beyond new rows: a stored row that names only its event must end up with
  // the same ones, as the loading test confirms.
  const Config::CameraShakeData shake;
  EXPECT_EQ(shake.numberOfShakes, 2);
  EXPECT_FLOAT_EQ(shake.distance, 0.05F);
  EXPECT_FLOAT_EQ(shake.speed, 0.5F);
  EXPECT_FLOAT_EQ(shake.delay, 0.2F);
  EXPECT_EQ(shake.decay, 0);

  // Identities are empty names, except the footstep's, which have none.
  EXPECT_EQ(Config::ProjectileData().Projectile, AssetID::Empty);
  EXPECT_EQ(Config::HurtData().HitEffect, AssetID::Empty);
  EXPECT_EQ(Config::TriggerEffect().effectAsset, AssetID::Empty);
  EXPECT_EQ(Config::TriggerSound().soundAudioAsset, AssetID::Empty);
  EXPECT_EQ(Config::ActorControllerData().beHurtEffecct, AssetID::Empty);
  EXPECT_EQ(Config::FootStep().footAsset, AssetID());
  EXPECT_EQ(Config::FootStep().footAudioAsset, AssetID());
  // An identity without names and one with empty names compare as different. Without this check
  // the expectations above could not tell the two kinds of default apart.
  EXPECT_NE(AssetID(), AssetID::Empty);
  // The colour is optional, so a fade with no colour at all can be told from one whose channels
  // are all 0.
  EXPECT_FALSE(Config::SceneFade().fadeColor.has_value());
  EXPECT_EQ(Config::FootStep().footprint, nullptr);

  const Ref<Config> config = DataAsset::CreateInstance<Config>();
  EXPECT_TRUE(config->actorController.projectiles.empty());
  EXPECT_TRUE(config->actorController.QualityCtrlList.empty());
  EXPECT_TRUE(config->actorTriggers.footsteps.empty());
  EXPECT_EQ(config->actorBlinker.blinkFadeHold, 0);
  EXPECT_TRUE(config->TimeLineList.empty());
}

TEST_F(PrefabDataConfigTest, AStoredConfigurationReadsEveryKindOfRowAndRowsLeftShortKeepTheirDefaults) {
  // The keys carry the same spelling as the C++ fields, haltFreeDaley and fovFiledOfView included.
  // Tidying a key here alone would leave its field at the default and fail the check below.
  const Ref<Config> config = Load(R"(
    "actorController": {
      "projectiles": [{"Action": "skill1", "HurtPosition": "HurtPoint", "Projectile": "fx:arrow",
                       "FromPosHierarchyPath": "Body/Hand_R", "DeleProjectileDelay": 1.5}],
      "hurts": [{"Action": "skill1", "HitCount": 3, "HitInterval": "0.1,0.2", "HitRotation": "HitDirection",
                 "HitEffect": "fx:spark", "HurtBtnName": "Hit 1"}],
      "beHurtAttach": true, "hurtEffectFreeDelay": 2,
      "QualityCtrlList": [{"GameObjectName": "Cape", "QualityLevel": 2}]
    },
    "actorTriggers": {
      "effects": [{"triggerEventName": "swing", "offsetPosY": 1.25, "isAttach": true, "ignoreParentScale": true}],
      "halts": [{"haltEventName": "hit", "haltFreeDaley": 0.3, "haltSlowDown": 0.1}],
      "sounds": [{"soundEventName": "hit", "soundAudioAsset": "sfx:hit", "soundIsMainRole": true}],
      "cameraShakes": [{"eventName": "quake"}, {"eventName": "thud", "numberOfShakes": 5, "decay": 0.9}],
      "cameraFOVs": [{"fovEventName": "zoom", "fovFiledOfView": 40, "duration": 0.5}],
      "sceneFades": [{"fadeEventName": "dark", "fadeColor": {"colorA": 0.75}, "fadeHold": 1}, {"fadeEventName": "none"}],
      "footsteps": [{"footStepEventName": "step", "footprint": "print.asset", "footAudioAsset": "sfx:step",
                     "footNodeHierarchyPath": "Body/Foot_L"}]
    },
    "actorBlinker": {"blinkFadeIn": 0.05, "blinkFadeHold": 0.1, "blinkFadeOut": 0.2},
    "TimeLineList": [{"TimeLineEvent": "swing", "NormalizedTime": 0.4, "TimeLineBtnName": "Swing"}])");
  // Stops the test here if loading failed, since everything below reads through the pointer.
  ASSERT_NE(config, nullptr);

  const Config::ActorControllerData& controller = config->actorController;
  // List sizes are asserted rather than expected, here and below, because the lines after them
  // index into the list and would read past its end if a row were lost.
  ASSERT_EQ(controller.projectiles.size(), 1U);
  EXPECT_EQ(controller.projectiles[0].HurtPosition, HurtPositionEnum::HurtPoint);
  // The stored "fx:arrow" is split at the colon into the two names of the identity.
  EXPECT_EQ(controller.projectiles[0].Projectile, AssetID("fx", "arrow"));
  EXPECT_EQ(controller.projectiles[0].FromPosHierarchyPath, "Body/Hand_R");
  EXPECT_FLOAT_EQ(controller.projectiles[0].DeleProjectileDelay, 1.5F);
  ASSERT_EQ(controller.hurts.size(), 1U);
  EXPECT_EQ(controller.hurts[0].HitCount, 3);
  // The intervals stay one string, exactly as stored; loading does not split them into numbers.
  EXPECT_EQ(controller.hurts[0].HitInterval, "0.1,0.2");
  EXPECT_EQ(controller.hurts[0].HitRotation, HurtRotationEnum::HitDirection);
  // HitRotation is stored and HurtRotation is not, so this shows that the two similar names are
  // kept apart: one reads HitDirection, the other stays at its default, Target. HitEffect and
  // HurtEffect are paired in the same way.
  EXPECT_EQ(controller.hurts[0].HurtRotation, HurtRotationEnum::Target);
  EXPECT_EQ(controller.hurts[0].HitEffect, AssetID("fx", "spark"));
  EXPECT_EQ(controller.hurts[0].HurtEffect, AssetID::Empty);
  EXPECT_TRUE(controller.beHurtAttach);
  ASSERT_EQ(controller.QualityCtrlList.size(), 1U);
  EXPECT_EQ(controller.QualityCtrlList[0].GameObjectName, "Cape");
  EXPECT_EQ(controller.QualityCtrlList[0].QualityLevel, 2);

  const Config::ActorTriggersData& triggers = config->actorTriggers;
  ASSERT_EQ(triggers.effects.size(), 1U);
  EXPECT_FLOAT_EQ(triggers.effects[0].offsetPosY, 1.25F);
  EXPECT_TRUE(triggers.effects[0].isAttach && triggers.effects[0].ignoreParentScale);
  // A flag missing from the row stays false even though its neighbours are set.
  EXPECT_FALSE(triggers.effects[0].isRotation);
  ASSERT_EQ(triggers.halts.size(), 1U);
  EXPECT_FLOAT_EQ(triggers.halts[0].haltFreeDaley, 0.3F);
  ASSERT_EQ(triggers.sounds.size(), 1U);
  EXPECT_EQ(triggers.sounds[0].soundAudioAsset, AssetID("sfx", "hit"));
  EXPECT_TRUE(triggers.sounds[0].soundIsMainRole);

  // A shake row that names only its event shakes with the defaults; another overrides them.
  ASSERT_EQ(triggers.cameraShakes.size(), 2U);
  EXPECT_EQ(triggers.cameraShakes[0].numberOfShakes, 2);
  EXPECT_FLOAT_EQ(triggers.cameraShakes[0].distance, 0.05F);
  EXPECT_FLOAT_EQ(triggers.cameraShakes[0].speed, 0.5F);
  EXPECT_FLOAT_EQ(triggers.cameraShakes[0].delay, 0.2F);
  // This row stores five shakes and a decay of 0.9, while its distance still falls back to 0.05:
  // defaults apply field by field, not to the row as a whole.
  EXPECT_EQ(triggers.cameraShakes[1].numberOfShakes, 5);
  EXPECT_FLOAT_EQ(triggers.cameraShakes[1].decay, 0.9F);
  EXPECT_FLOAT_EQ(triggers.cameraShakes[1].distance, 0.05F);

  ASSERT_EQ(triggers.cameraFOVs.size(), 1U);
  EXPECT_FLOAT_EQ(triggers.cameraFOVs[0].fovFiledOfView, 40);
  ASSERT_EQ(triggers.sceneFades.size(), 2U);
  // Naming a single channel is enough to fill the optional. With only colorA stored, the colour
  // exists, alpha is 0.75 and red reads 0; the second row has no colour key and stays empty.
  ASSERT_TRUE(triggers.sceneFades[0].fadeColor.has_value());
  EXPECT_FLOAT_EQ(triggers.sceneFades[0].fadeColor->colorA, 0.75F);
  EXPECT_EQ(triggers.sceneFades[0].fadeColor->colorR, 0);
  EXPECT_FALSE(triggers.sceneFades[1].fadeColor.has_value());

  ASSERT_EQ(triggers.footsteps.size(), 1U);
  const Config::FootStep& step = triggers.footsteps[0];
  // The link "print.asset" must lead to the neighbouring asset itself. Its duration of 7 shows
  // that the loaded object, and not just some new footprint, is reached.
  ASSERT_NE(step.footprint, nullptr);
  EXPECT_FLOAT_EQ(step.footprint->Duration(), 7);
  EXPECT_EQ(step.footStepDust, nullptr);
  EXPECT_EQ(step.footAudioAsset, AssetID("sfx", "step"));
  // A footstep asset that is not stored keeps the identity without names, unlike the other rows'
  // identities, which fall back to empty names.
  EXPECT_EQ(step.footAsset, AssetID());

  EXPECT_FLOAT_EQ(config->actorBlinker.blinkFadeOut, 0.2F);
  ASSERT_EQ(config->TimeLineList.size(), 1U);
  EXPECT_EQ(config->TimeLineList[0].TimeLineEvent, "swing");
  // Stored decimals such as 0.4 have no exact binary form, so they are compared as floats with a
  // small tolerance.
  EXPECT_FLOAT_EQ(config->TimeLineList[0].NormalizedTime, 0.4F);
  EXPECT_EQ(config->TimeLineList[0].TimeLineBtnName, "Swing");
}

}  // namespace
}  // namespace Halcyra
