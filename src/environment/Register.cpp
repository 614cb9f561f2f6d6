/*
 * Enters the environment's types and enums into reflection, group by group. `RegisterEnvironment`
 * is the only way in: it calls four helpers that are private to this source, and each helper is a
 * flat list of registrations without conditions. The lists are kept by hand, so a new type or enum
 * value becomes known through this code only when a line is added for it. Most types are passed
 * without further detail; three parameter types get their description on the spot.
 */
#include "environment/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "environment/effects/HightFogEffect.h"
#include "environment/effects/KyrnGrass.h"
#include "environment/effects/KyrnPPGrey.h"
#include "environment/effects/KyrnWaveEffect.h"
#include "environment/fog/AreaAtmosphere.h"
#include "environment/fog/KyrnFullScreenFog.h"
#include "environment/fog/VerticalFogAttach.h"
#include "environment/hub/KyrnCameraDepth.h"
#include "environment/hub/KyrnCommandBufferManager.h"
#include "environment/lights/KyrnDayNightCycleManager.h"
#include "environment/lights/KyrnLightManager.h"
#include "environment/postprocessing/KyrnBloom.h"
#include "environment/postprocessing/KyrnColorGrading.h"
#include "environment/postprocessing/KyrnDepthOfField.h"
#include "environment/postprocessing/KyrnPostProcessLayer.h"
#include "environment/postprocessing/KyrnPostProcessVolume.h"
#include "environment/postprocessing/KyrnWave.h"
#include "environment/sky/BackgroundDome.h"
#include "environment/sky/DaylightPalette.h"
#include "environment/sky/KyrnFullScreenClouds.h"
#include "environment/sky/KyrnSkySphere.h"
#include "environment/sky/Sky.h"
#include "environment/sphere/KyrnCreatorUlit.h"
#include "environment/sphere/KyrnSphereCreator.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The weather, camera, light and day-night types, followed by the two enums of camera mode and
// orbit.
void RegisterHubAndLights() {
  RegisterType<KyrnWeather>();
  RegisterType<KyrnCommandBufferManager>();
  RegisterType<KyrnWeatherCamera>();
  RegisterType<KyrnCameraDepth>();
  RegisterType<KyrnLightManager>();
  RegisterType<KyrnCelestialObject>();
  RegisterType<KyrnDayNightCycleProfile>();
  RegisterType<KyrnDayNightCycleManager>();
  // Each pair joins the text that reflection knows to the C++ value. The text is a plain string,
  // so renaming an enumerator in C++ leaves it as it was, and both must be edited when the two are
  // to stay alike.
  RegisterEnum<CameraMode>({{"Auto", CameraMode::Auto},
                            {"Perspective", CameraMode::Perspective},
                            {"OrthographicXY", CameraMode::OrthographicXY},
                            {"OrthographicXZ", CameraMode::OrthographicXZ},
                            {"Unknown", CameraMode::Unknown}});
  // Two of these names also occur in `CameraMode`. They belong to separate enums with separate
  // values, so a name means something only together with its enum.
  RegisterEnum<WeatherOrbitType>({{"FromEarth", WeatherOrbitType::FromEarth},
                                  {"OrthographicXY", WeatherOrbitType::OrthographicXY},
                                  {"OrthographicXZ", WeatherOrbitType::OrthographicXZ},
                                  {"CustomOrthographic", WeatherOrbitType::CustomOrthographic},
                                  {"CustomPerspective", WeatherOrbitType::CustomPerspective}});
}

// Fog, clouds, lightning, atmosphere, sky and the sphere and dome types, with the two enums placed
// among them.
void RegisterSkyAndFog() {
  RegisterType<KyrnFogProfile>();
  RegisterType<KyrnFullScreenFogProfile>();
  RegisterType<KyrnFullScreenFog>();
  RegisterType<VerticalFog>();
  RegisterType<VerticalFogAttach>();
  RegisterType<AreaAtmosphere>();
  RegisterType<KyrnCloudProfile>();
  RegisterType<KyrnFullScreenClouds>();
  RegisterType<KyrnLightningBoltDataStructures>();
  RegisterType<KyrnAtmosphereProfile>();
  RegisterType<KyrnSkyProfile>();
  RegisterType<KyrnSkySphere>();
  RegisterType<KyrnSphereCreator>();
  // The one enum here that goes through `RegisterOpenEnum` instead of `RegisterEnum`; a new mode
  // belongs in this same list.
  RegisterOpenEnum<UVMode>({{"Sphere", UVMode::Sphere},
                            {"Panorama", UVMode::Panorama},
                            {"PanoramaMirrorDown", UVMode::PanoramaMirrorDown},
                            {"Dome", UVMode::Dome},
                            {"DomeMirrorDown", UVMode::DomeMirrorDown},
                            {"DomeDouble", UVMode::DomeDouble},
                            {"FishEyeMirrored", UVMode::FishEyeMirrored},
                            {"FishEye360", UVMode::FishEye360}});
  // A nested struct is a type of its own in C++, so it has a line besides that of the class around
  // it.
  RegisterType<KyrnCreatorUlit::MeshData>();
  RegisterType<KyrnCreatorUlit>();
  RegisterType<BackgroundDome>();
  RegisterType<Sky>();
  RegisterType<DaylightKey>();
  RegisterType<DaylightPalette>();
  // The underscore is part of the registered text too. C++ needs it because an identifier cannot
  // begin with a digit, so the text to match is "_256x1", not "256x1".
  RegisterEnum<EnumTextureSize>({{"_32x1", EnumTextureSize::_32x1},
                                 {"_64x1", EnumTextureSize::_64x1},
                                 {"_128x1", EnumTextureSize::_128x1},
                                 {"_256x1", EnumTextureSize::_256x1},
                                 {"_512x1", EnumTextureSize::_512x1},
                                 {"_1024x1", EnumTextureSize::_1024x1}});
}

// Effects registered apart from the post-processing group. `KyrnWaveEffect` here and `KyrnWave`
// there are two different types, and each needs its own line.
void RegisterImageEffects() {
  RegisterType<PostEffectBase>();
  RegisterType<KyrnShaderPostEffectBase>();
  RegisterType<HightFogEffect>();
  RegisterType<KyrnWaveEffect>();
  RegisterType<KyrnPPGrey>();
  RegisterType<KyrnGrass>();
}

// Goes from the enums through the parameter types to the effects, and ends with the profile,
// volume, layer and rendering types. Three of the enums, `KernelSize`, `GradingMode` and
// `Tonemapper`, are also value types of the overrides registered further down.
void RegisterPostProcessing() {
  RegisterEnum<TextureParameterDefault>({{"None", TextureParameterDefault::None},
                                         {"Black", TextureParameterDefault::Black},
                                         {"White", TextureParameterDefault::White},
                                         {"Transparent", TextureParameterDefault::Transparent},
                                         {"Lut2D", TextureParameterDefault::Lut2D}});
  RegisterEnum<KyrnPostProcessEvent>({{"BeforeTransparent", KyrnPostProcessEvent::BeforeTransparent},
                                      {"BeforeStack", KyrnPostProcessEvent::BeforeStack},
                                      {"AfterStack", KyrnPostProcessEvent::AfterStack}});
  RegisterEnum<KernelSize>({{"Small", KernelSize::Small},
                            {"Medium", KernelSize::Medium},
                            {"Large", KernelSize::Large},
                            {"VeryLarge", KernelSize::VeryLarge}});
  RegisterEnum<GradingMode>({{"LowDefinitionRange", GradingMode::LowDefinitionRange},
                             {"HighDefinitionRange", GradingMode::HighDefinitionRange},
                             {"External", GradingMode::External}});
  RegisterEnum<Tonemapper>({{"None", Tonemapper::None},
                            {"Neutral", Tonemapper::Neutral},
                            {"ACES", Tonemapper::ACES},
                            {"Custom", Tonemapper::Custom}});
  RegisterType<KyrnParameterOverride>();
  // Every instantiation of a template is a separate C++ type, so the template cannot be registered
  // once for all its values. A parameter with a new value type needs another line here.
  RegisterType<KyrnParameterOverrideOf<float>>();
  RegisterType<KyrnParameterOverrideOf<int32_t>>();
  RegisterType<KyrnParameterOverrideOf<bool>>();
  RegisterType<KyrnParameterOverrideOf<Color>>();
  RegisterType<KyrnParameterOverrideOf<Vector4>>();
  // The template argument must be the exact type that a parameter holds, handle included: an
  // override of `Ref<Texture>` and one of a bare `Texture` would be unrelated types. The same goes
  // for the shared pointer to `KyrnSpline` below.
  RegisterType<KyrnParameterOverrideOf<Ref<Texture>>>();
  RegisterType<KyrnParameterOverrideOf<std::shared_ptr<KyrnSpline>>>();
  RegisterType<KyrnParameterOverrideOf<KernelSize>>();
  RegisterType<KyrnParameterOverrideOf<GradingMode>>();
  RegisterType<KyrnParameterOverrideOf<Tonemapper>>();
  RegisterType<KyrnFloatParameter>();
  RegisterType<KyrnIntParameter>();
  RegisterType<KyrnBoolParameter>();
  RegisterType<KyrnColorParameter>();
  RegisterType<KyrnVector4Parameter>();
  RegisterType<KyrnTextureParameter>();
  RegisterType<KyrnSpline>();
  RegisterType<KyrnSplineParameter>();
  // This parameter and the two after it are described by a function given right here: a
  // constructor without arguments and a second name. The alias is written out as text, so it does
  // not follow a renaming of the class or of its C++ namespace.
  RegisterType<KyrnKernelSizeParameter>([](TypeBuilder<KyrnKernelSizeParameter>& type) {
    type.Constructor<>().Alias("KyrnPostProcessing.KyrnKernelSizeParameter");
  });
  RegisterType<KyrnGradingModeParameter>([](TypeBuilder<KyrnGradingModeParameter>& type) {
    type.Constructor<>().Alias("KyrnPostProcessing.KyrnGradingModeParameter");
  });
  RegisterType<KyrnTonemapperParameter>([](TypeBuilder<KyrnTonemapperParameter>& type) {
    type.Constructor<>().Alias("KyrnPostProcessing.KyrnTonemapperParameter");
  });
  RegisterType<KyrnPostProcessEffectSettings>();
  RegisterType<KyrnBloom>();
  RegisterType<KyrnColorGrading>();
  RegisterType<KyrnDepthOfField>();
  RegisterType<KyrnWave>();
  RegisterType<KyrnPostProcessProfile>();
  // Registered separately from the class that encloses it, as `KyrnCreatorUlit::MeshData` is.
  RegisterType<KyrnPostProcessResources::Shaders>();
  RegisterType<KyrnPostProcessResources>();
  RegisterType<KyrnPostProcessVolume>();
  RegisterType<KyrnPostProcessLayer>();
  RegisterType<KyrnPostProcessBundle>();
  RegisterType<KyrnLayerRenderEffect>();
  RegisterType<KyrnPostProcessRenderContext>();
  RegisterType<KyrnPropertySheet>();
  RegisterType<KyrnPropertySheetFactory>();
  RegisterType<KyrnTargetPool>();
  // The debug types are registered in every build, with no preprocessor condition around them.
  RegisterType<KyrnPostProcessEffectRendererDebug>();
  RegisterType<KyrnBloomDebug>();
  RegisterType<KyrnColorGradingDebug>();
}

}  // namespace

// The helpers have internal linkage, so a new group takes effect only when it is called from here.
void RegisterEnvironment() {
  RegisterHubAndLights();
  RegisterSkyAndFog();
  RegisterPostProcessing();
  RegisterImageEffects();
}

}  // namespace Halcyra
