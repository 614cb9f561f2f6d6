/*
 * Loads one small template per component from JSON text and reads some of the values back, so that
 * a renamed or dropped field is noticed. The fixture registers the component types, Spawn builds
 * the object, and a check belonging to that template looks at the result. Text beginning with "@"
 * refers to an object by its path from the one that holds the component, and the field decides
 * which type it receives. A new stored field needs its name added to the matching template here.
 */
#include <functional>
#include <string>

#include "actors/Register.h"
#include "actors/attach/AttachObject.h"
#include "actors/ghosts/CharacterGhost.h"
#include "actors/movement/ActorQingGong.h"
#include "actors/picking/ClickableObject.h"
#include "actors/render/ActorBlinker.h"
#include "actors/render/ActorRender.h"
#include "actors/shadows/SimpleShadow.h"
#include "actors/skins/AttachSkin.h"
#include "actors/skins/ChangeSkin.h"
#include "actors/triggers/ActorTriggerCamera.h"
#include "actors/triggers/ActorTriggers.h"
#include "core/Register.h"
#include "engine/graphics/Material.h"
#include "engine/object/Transform.h"
#include "scene/Register.h"
#include "scene/attach/GameObjectAttach.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using namespace Vell;

// Nothing is drawn, so the plain engine fixture is enough.
class TemplateFieldsTest : public Testing::EngineTest {
 protected:
  // Templates name components by their type as text, so those types must be registered before a
  // template is spawned. GameObjectAttach comes from the scene library, the reason that it is
  // registered here too.
  TemplateFieldsTest() {
    RegisterCore();
    RegisterScene();
    RegisterActors();
  }
};

// Each template names every stored field of its component as designers write it; a name that the component does not
// store makes the load fail. The checks read back a value that differs from the default.
TEST_F(TemplateFieldsTest, TheActorComponentsLoadTheirDesignersFieldsFromTemplates) {
  // The check returns nothing because the ASSERT macros need a void function. A failed ASSERT
  // leaves only that check, and the loop goes on to the next template.
  struct Case {
    const char* json;
    std::function<void(GameObject&)> check;
  };
  const Case cases[] = {
      {R"({"name": "Shadowed", "components": [{"type": "SimpleShadow",
           "shadowMaterial": {"type": "Material", "shader": "Game/ShadowProjector"}, "shadowSize": [1, 2],
           "groundMask": 5, "offset": 0.5, "scaleDistance": 2, "staticEnvironment": true,
           "checkRealtimeShadow": false, "relativeRenderer": null}]})",
       [](GameObject& object) {
         const auto& shadow = object.RequireComponent<SimpleShadow>();
         EXPECT_EQ(shadow.ShadowSize(), Vector2(1, 2));
         EXPECT_EQ(shadow.GroundMask(), 5);
         EXPECT_FLOAT_EQ(shadow.ScaleDistance(), 2);
         EXPECT_TRUE(shadow.ShadowMaterial());
       }},
      {R"({"name": "Dasher", "components": [{"type": "CharacterGhost", "root": "@.", "maxGhostTypeNum": 4,
           "speedFactor": 5, "material": {"type": "Material", "shader": "Game/ShadowProjector"}}]})",
       [](GameObject& object) {
         const auto& ghost = object.RequireComponent<CharacterGhost>();
         // "@." is the object itself, here received as its Transform.
         EXPECT_EQ(ghost.GetRoot().Get(), &object.GetTransform());
         EXPECT_TRUE(ghost.GetMaterial());
       }},
      {R"({"name": "Flasher", "components": [{"type": "ActorBlinker", "rimlimitfloat": 0.6, "fadeIn": 0.1,
           "fadeHold": 0.2, "fadeOut": 0.3}]})",
       [](GameObject& object) {
         const auto& blinker = object.RequireComponent<ActorBlinker>();
         EXPECT_FLOAT_EQ(blinker.FadeIn(), 0.1F);
         EXPECT_FLOAT_EQ(blinker.FadeHold(), 0.2F);
         EXPECT_FLOAT_EQ(blinker.FadeOut(), 0.3F);
       }},
      {R"({"name": "Leaper", "components": [{"type": "ActorQingGong", "enabled": false, "forwardSpeed": 3,
           "m_GravityMultiplier": 2, "turnSpeed": 500, "drag": 0.5, "autoJump": true,
           "m_GroundCheckDistance": 0.4}]})",
       [](GameObject& object) {
         // The component is stored disabled and must still be found and have its fields set.
         const auto& jump = object.RequireComponent<ActorQingGong>();
         EXPECT_FLOAT_EQ(jump.Drag(), 0.5F);
         EXPECT_FLOAT_EQ(jump.forwardSpeed, 3);
         EXPECT_TRUE(jump.autoJump);
       }},
      {R"({"name": "Chest", "components": [{"type": "ClickableObject", "clickable": false}],
           "children": [{"name": "Lid", "components": [{"type": "BoxCollider"}, {"type": "Clickable", "owner": "@.."}]}]})",
       [](GameObject& object) {
         const auto& chest = object.RequireComponent<ClickableObject>();
         EXPECT_FALSE(chest.IsClickable());
         const Transform* lid = object.GetTransform().Find("Lid");
         ASSERT_TRUE(lid);
         // "@.." leads from the lid to its parent, and the field receives the ClickableObject
         // found there and not the object itself.
         EXPECT_EQ(lid->GetGameObject().RequireComponent<Clickable>().Owner(), &chest);
       }},
      {R"({"name": "Spot", "components": [{"type": "GameObjectAttach", "delayTime": 0.5, "isDisableEffect": true,
           "effectOverrideQualityLevel": 2, "asset": "fx:fire", "IsSyncLayer": false}]})",
       [](GameObject& object) {
         const auto& spot = object.RequireComponent<GameObjectAttach>();
         // The asset text is split at the colon: "fx:fire" gives the bundle "fx" and the asset
         // "fire".
         EXPECT_EQ(spot.BundleName(), "fx");
         EXPECT_EQ(spot.AssetName(), "fire");
         // No field is called IsSceneOptimize; isDisableEffect is the one flag that this template
         // sets to true.
         EXPECT_TRUE(spot.IsSceneOptimize());
       }},
      {R"({"name": "Aura", "components": [{"type": "ActorAttachEffect", "effectAsset": "fx:aura",
           "attachTransform": "@.", "scale": [2, 2, 2], "playOnAwake": true, "hasEffect": false, "effect": null,
           "position": [0, 1, 0]}]})",
       [](GameObject& object) {
         const auto& aura = object.RequireComponent<ActorAttachEffect>();
         EXPECT_EQ(aura.EffectAsset().AssetName(), "aura");
         EXPECT_TRUE(aura.playOnAwake);
       }},
      {R"({"name": "Wearer", "components": [{"type": "AttachSkin", "rootBone": "@Hips", "attachPrefab": null,
           "headBone": "@Hips/Head", "isCG": false, "attachRootBone": "@Hips"}],
           "children": [{"name": "Hips", "children": [{"name": "Head"}]}]})",
       [](GameObject& object) {
         const auto& skin = object.RequireComponent<AttachSkin>();
         // The hips are listed after the component in the same text, so the path can only be
         // resolved once the children exist.
         EXPECT_EQ(skin.AttachRootBone().Get(), object.GetTransform().Find("Hips"));
       }},
      {R"({"name": "Hero", "components": [{"type": "ChangeSkin", "bodyObj": null, "faceObj": null, "hairObj": null,
           "piaodaiObj": "@Ribbon", "bodyLODMesh": null, "hairLODMesh": null, "faceLODMesh": null,
           "piaodaiLODMesh": null}], "children": [{"name": "Ribbon"}]})",
       [](GameObject& object) {
         // The same kind of path as for the hips above, but this field holds a GameObject, so the
         // comparison is with the child's object and not its Transform.
         EXPECT_EQ(object.RequireComponent<ChangeSkin>().piaodaiObj.Get(),
                   &object.GetTransform().Find("Ribbon")->GetGameObject());
       }},
      {R"({"name": "Fighter", "components": [{"type": "Animator"}, {"type": "ActorTriggers",
           "cameraShakes": [{"eventName": "hit", "duration": 0.5, "intensity": [1, 2, 3]}],
           "cameraFOVs": [{"eventName": "hit", "btnName": "FOV", "delay": 0.1, "filedOfView": -8, "duration": 1}],
           "enableCamera": false}]})",
       [](GameObject& object) {
         const auto& triggers = object.RequireComponent<ActorTriggers>();
         // The size is asserted first, since front() on an empty list is undefined.
         ASSERT_EQ(triggers.CameraShakes().size(), 1U);
         EXPECT_EQ(triggers.CameraShakes().front()->Intensity(), Vector3(1, 2, 3));
         ASSERT_EQ(triggers.CameraFOVs().size(), 1U);
         EXPECT_FLOAT_EQ(triggers.CameraFOVs().front()->FiledOfView(), -8);
         // The entry has no switch of its own in the template; its state comes from enableCamera
         // on the component.
         EXPECT_FALSE(triggers.CameraFOVs().front()->Enabled()) << "the kind's switch, applied at creation";
       }},
  };
  for (const Case& test : cases) {
    // The templates share one loop, so a failure prints the JSON text to show which of them it
    // belongs to.
    SCOPED_TRACE(test.json);
    test.check(Spawn(test.json));
  }
}

}  // namespace
}  // namespace Halcyra
