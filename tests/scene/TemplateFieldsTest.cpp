/*
 * Checks that scene components can be built from their JSON data. A table holds one JSON text per
 * component, with an optional check of the values read back. The loop wraps a text in a one-object
 * template, loads it, finds the component by the type name cut out of the same text, and runs the
 * row's check. Logged errors gather during the loop and are examined once after it, so a component
 * that loads with complaints fails too.
 */
#include "engine/base/Error.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Type.h"
#include "scene/Register.h"
#include "scene/camera/CameraCullingDistance.h"
#include "scene/camera/CameraFollow.h"
#include "scene/camera/CameraFollow2.h"
#include "scene/camera/MinimapCamera.h"
#include "scene/culling/CameraCullObj.h"
#include "scene/effects/GaussianBlur.h"
#include "scene/quality/FPSSampler.h"
#include "scene/renderers/HalcyraRenderer.h"
#include "scene/renderers/SortingOrderOverrider.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using namespace Vell;

using TemplateFields = Testing::EngineTest;

/// One component, written as the scene data writes it, and what a stored value must read afterwards.
struct Row {
  // The loop cuts the type name out by position, so "type" must be the first key, with exactly one
  // space after its colon. The view refers to a string literal, which outlives the table.
  std::string_view component;
  // Rows without a check still prove that the component loads and is present. The default does
  // nothing but must exist, because calling an empty std::function throws.
  std::function<void(GameObject&)> check = [](GameObject&) {};
};

// Fetches the component by its C++ type, while the loop finds it by the name in the data. A check
// thus also ties the two together.
template <class T>
T& Of(GameObject& object) {
  return object.RequireComponent<T>();
}

TEST_F(TemplateFields, EverySceneComponentLoadsTheFieldsOfItsSceneData) {
  // Has to come before the first template, because the rows name their component types as text.
  RegisterScene();
  // Keys are spelled as the scene data spells them, mixed capitals included, so they must not be
  // tidied to match the C++ members. References such as "@." have to resolve within the single
  // object that the loop builds.
  const std::vector<Row> rows{
      {R"({"type": "CameraFollow", "target": "@.", "fieldOfView": 30, "TargetOffset": [0, 1, 0],
           "TargetOffsetMin": 1, "TargetOffsetMax": 2, "SmoothOffsetSpeed": 4, "AllowRotation": false,
           "IsChangeAngle": true, "AllowXRotation": false, "AllowYRotation": false, "IsQingGongEnable": true,
           "maxDistanceOffset": 1, "minDistanceOffset": 2, "OriginAngle": [30, 0], "RotationSensitivity": [2, 3],
           "MinPitchAngle": 10, "MaxPitchAngle": 60, "MinYawAngle": -5, "MaxYawAngle": 5, "RotationSmoothing": 9,
           "AutoSmoothing": false, "AllowZoom": false, "MaxDistance": 20, "MinDistance": 2, "ChangeDistance": 4,
           "ZoomSmoothing": 8, "autoRotationCD": 1, "autoRotationSpeedX": 2, "autoRotationSpeedY": 3,
           "bestRotationX": 90, "autoRotation": true, "oldDistance": 0, "angle": [0, 0],
           "freeCameraLocalPosition": [0, 0, -4], "lastNor": 0, "lastAngle": 0, "lateCorrect": 0,
           "stopCameraUpdate": true, "PreferZoomSmoothing": 10, "preferDistance": 0, "distance": 8})",
       [](GameObject& object) {
         const auto& follow = Of<CameraFollow>(object);
         EXPECT_EQ(follow.FieldOfView(), 30);
         // The row also sets MaxDistance, MinDistance and ChangeDistance, so 8 here shows that the
         // lower-case "distance" key reached its own value. It lies between the row's limits of 2
         // and 20.
         EXPECT_EQ(follow.Distance(), 8);
         EXPECT_EQ(follow.ChangeDistance, 4);
         EXPECT_TRUE(follow.AutoRotation() && follow.StopCameraUpdate());
       }},
      {R"({"type": "CameraFollow2", "fieldOfView": 50, "TargetOffset": [0, 2, 0], "Distance": 7,
           "MaxDistance": 10, "MinDistance": 2, "ZoomSmoothing": 4, "cameraLocalPosition": [0, 1, 0]})",
       [](GameObject& object) { EXPECT_EQ(Of<CameraFollow2>(object).Distance, 7); }},
      {R"({"type": "CameraFadeInAndOut", "fadeProcess": 0.5, "time": 2})"},
      {R"({"type": "CameraCullingDistance", "cullDistances": [10, 20, 30]})",
       [](GameObject& object) { EXPECT_EQ(Of<CameraCullingDistance>(object).cullDistances->size(), 3); }},
      {R"({"type": "DepthCamera", "isOn": true})"},
      {R"({"type": "MinimapCamera", "mapTextureWidth": 256, "mapTextureHeight": 128, "snapEulerAnglesY": 30})",
       [](GameObject& object) { EXPECT_EQ(Of<MinimapCamera>(object).MapTextureHeight(), 128); }},
      {R"({"type": "Billboard", "axis": "up"})"},
      {R"({"type": "CGController", "needFadeOut": true, "operaBtns": [], "roleEffcts": []})"},
      {R"({"type": "AttachTransform", "target": "@.", "offset": [0, 1, 0], "rotation": [0, 90, 0],
           "notChangeRotation": true})"},
      {R"({"type": "CGCameraFog", "color": "#ff0000", "mode": 1, "start": 1, "end": 10})"},
      {R"({"type": "CGNext"})"},
      {R"({"type": "SceneOptimize", "materialList": [], "waterMatList": [], "cullingDistance": [30, 50],
           "cullingDistanceFactor": 2, "centerPoint": "@."})"},
      {R"({"type": "SceneDetails", "detailScene": "town:Flowers.scene"})"},
      {R"({"type": "SceneOpt"})"},
      {R"({"type": "MeshColorTest"})"},
      {R"({"type": "GInstancing"})"},
      {R"({"type": "CullingGroupSpawn"})"},
      {R"({"type": "AnimatorCull"})"},
      {R"({"type": "CameraCullObj", "cullDistance": 40, "onlyCullDistance": true})",
       [](GameObject& object) { EXPECT_EQ(Of<CameraCullObj>(object).cullDistance, 40); }},
      {R"({"type": "MipmapControl", "mipMapBias": -2, "textures": []})"},
      {R"({"type": "OcclusionObject", "items": []})"},
      {R"({"type": "HalcyraRenderer", "materials": [], "renderQueue": 3000, "isStatic": true})",
       [](GameObject& object) { EXPECT_EQ(Of<HalcyraRenderer>(object).RenderQueue(), 3000); }},
      {R"({"type": "SortingOrderOverrider", "sortingOrder": 5})",
       [](GameObject& object) { EXPECT_EQ(Of<SortingOrderOverrider>(object).SortingOrder(), 5); }},
      {R"({"type": "MaterialSwitcher", "materials": [{"name": "night", "materials": []}]})"},
      {R"({"type": "BatchRenderer"})"},
      {R"({"type": "SceneRenderers"})"},
      {R"({"type": "CullingCamera"})"},
      {R"({"type": "PostEffects", "enableBloom": true, "bloomBlendMode": "Screen", "bloomIntensity": 1,
           "bloomThreshold": 0.4, "bloomThresholdColor": "#ffffff", "bloomBlurSpread": 3,
           "enableColorCurve": true, "redChannelCurve": [[0, 0], [1, 1]], "enableSaturation": true,
           "saturation": 2, "enableVignette": true, "vignetteIntensity": 0.5, "enableBlur": true,
           "blurSpread": 1, "waveStrength": 0.1, "enableMotionBlur": false, "motionBlurDist": 0.5,
           "motionBlurStrength": 2})"},
      {R"({"type": "GaussianBlur", "BlurRadius": 2, "downSample": 2, "iteration": 3})",
       [](GameObject& object) { EXPECT_EQ(Of<GaussianBlur>(object).iteration, 3); }},
      {R"({"type": "CameraSnapshot"})"},
      {R"({"type": "LimitSceneEffects", "effects": [], "curLayer": 0})"},
      {R"({"type": "QualityControlActive", "controls": [{"Target": "@.", "EnabledLevels": [true, false]}],
           "isBestFlagByArt": true})"},
      {R"({"type": "QualityControlPostEffects", "bloomEnabledLevels": [true], "colorCurveEnabledLevels": [],
           "saturationEnabledLevels": [], "vignetteEnabledLevels": []})"},
      {R"({"type": "FPSSampler", "samplePeriod": 30, "thresholdDeltaTime": 0.2})",
       [](GameObject& object) { EXPECT_EQ(Of<FPSSampler>(object).SamplePeriod(), 30); }},
      {R"({"type": "Mirror2", "m_DisablePixelLights": false, "m_TextureSize": 128, "m_ClipPlaneOffset": 0.1,
           "m_ReflectLayers": 1})"},
      {R"({"type": "Mirror", "m_IsFlatMirror": false, "m_TextureSize": 32})"},
      {R"({"type": "PlanarReflection", "m_ReflectLayers": 1, "clipPlaneOffset": 0.1, "renderTextureScale": 0.5,
           "refleCameraName": "mirrored"})"},
      {R"({"type": "ShadowProjector", "target": "@.", "offset": 2, "isReplaceShadow": false,
           "lightForward": [0, -1, 0], "cullingMasks": ["Default"]})"},
      {R"({"type": "SceneLightSwitch", "warm": {"ambientMode": "Flat", "ambientIntensity": 1, "fog": true},
           "cool": {"ambientLight": "#3040ff", "lightGroup": "@."}})"},
      {R"({"type": "CameraEnvLighting", "reflectionMode": "Sky", "ambientMode": "Flat", "ambientIntensity": 1,
           "ambientLight": "#ff0000", "ambientSkyColor": "#00ff00", "ambientEquatorColor": "#0000ff",
           "ambientGroundColor": "#ffffff", "reflectionIntensity": 0.5, "fog": true})"},
      {R"({"type": "BezierSpline", "points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]],
           "modes": ["Free", "Aligned"], "loop": false})"},
      {R"({"type": "DrawColorBoxColider", "_layer": 3, "Color": "#ff0000"})"},
  };
  for (const Row& row : rows) {
    // Adds the JSON text to failures raised inside this pass of the loop, since the line number is
    // the same for the whole table.
    SCOPED_TRACE(row.component);
    GameObject* made = nullptr;
    // The row goes in as an argument, so its braces need no doubling, unlike those of the format
    // text. `made` is declared outside because the macro runs its statement in a scope of its own.
    // A throw ends the whole test here, and later rows are not tried.
    ASSERT_NO_THROW(made = &Template(fmt::format(R"({{"name": "Holder", "components": [{}]}})", row.component)));
    // The colon is followed by a space and a quote, so the name starts 3 characters after it. In
    // {"type": "CGNext"} the colon is at 7, the name starts at 10 and the closing quote at 16
    // gives a length of 6.
    const size_t start = row.component.find(':') + 3;
    const Type* type = Type::Find(row.component.substr(start, row.component.find('"', start) - start));
    // Fatal, because the next check dereferences the type.
    ASSERT_NE(type, nullptr);
    EXPECT_NE(made->GetComponent(*type), nullptr);
    row.check(*made);
  }
  // Runs outside the trace scope, so a failure here lists the messages without telling which row
  // logged them.
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Halcyra
