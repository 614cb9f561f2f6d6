/*
 * Registers the render module's enumerations and types with the reflection system. RegisterRender
 * is the single way in: it registers the enumerations through a helper private to this file, then
 * the types one by one. A new reflected type or enumerator has to be added here by hand, since
 * nothing collects them automatically.
 */
#include "engine/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/FrameDraws.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SceneSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/VisibilityGroup.h"

namespace Vell {
namespace {

// Pairs each name with its enumerator explicitly. Names need to be unique only within one
// enumeration: None, Hard and Soft appear in two of them, and Custom and Sky do as well.
void RegisterEnumerations() {
  RegisterEnum<ClearMode>({{"Skybox", ClearMode::Skybox},
                           {"SolidColor", ClearMode::SolidColor},
                           {"Depth", ClearMode::Depth},
                           {"Nothing", ClearMode::Nothing}});
  // Registered as flags, unlike the others here, because several of these modes can be set at
  // once.
  RegisterFlags<DepthTextureMode>({{"None", DepthTextureMode::None},
                                   {"Depth", DepthTextureMode::Depth},
                                   {"DepthNormals", DepthTextureMode::DepthNormals},
                                   {"MotionVectors", DepthTextureMode::MotionVectors}});
  // The names must match the enumerators one for one; a swapped pair would still compile, but a
  // command buffer asked for by name would run at another point of the frame.
  RegisterEnum<CameraEvent>({{"BeforeOpaque", CameraEvent::BeforeOpaque},
                             {"AfterOpaque", CameraEvent::AfterOpaque},
                             {"BeforeOpaqueImageEffects", CameraEvent::BeforeOpaqueImageEffects},
                             {"AfterOpaqueImageEffects", CameraEvent::AfterOpaqueImageEffects},
                             {"BeforeSkybox", CameraEvent::BeforeSkybox},
                             {"AfterSkybox", CameraEvent::AfterSkybox},
                             {"BeforeTransparent", CameraEvent::BeforeTransparent},
                             {"AfterTransparent", CameraEvent::AfterTransparent},
                             {"BeforeImageEffects", CameraEvent::BeforeImageEffects},
                             {"AfterImageEffects", CameraEvent::AfterImageEffects},
                             {"AfterEverything", CameraEvent::AfterEverything}});
  RegisterEnum<LightType>({{"Directional", LightType::Directional}, {"Point", LightType::Point}});
  // What a single light is marked for. ShadowQuality below has the same three names but is a
  // setting for the whole game, and the two types do not convert into each other.
  RegisterEnum<LightShadows>(
      {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
  RegisterEnum<FogMode>({{"Linear", FogMode::Linear},
                         {"Exponential", FogMode::Exponential},
                         {"ExponentialSquared", FogMode::ExponentialSquared}});
  RegisterEnum<AmbientMode>({{"Sky", AmbientMode::Sky},
                             {"Gradient", AmbientMode::Gradient},
                             {"Flat", AmbientMode::Flat},
                             {"Custom", AmbientMode::Custom}});
  RegisterEnum<ReflectionMode>({{"Sky", ReflectionMode::Sky}, {"Custom", ReflectionMode::Custom}});
  // PerTexture is the choice that QualitySettings::ApplyToDevice reaches when neither of its tests
  // for Forced and Off holds.
  RegisterEnum<AnisotropicFiltering>({{"Off", AnisotropicFiltering::Off},
                                      {"PerTexture", AnisotropicFiltering::PerTexture},
                                      {"Forced", AnisotropicFiltering::Forced}});
  RegisterEnum<ShadowQuality>(
      {{"None", ShadowQuality::None}, {"Hard", ShadowQuality::Hard}, {"Soft", ShadowQuality::Soft}});
  RegisterEnum<ShadowResolution>({{"Low", ShadowResolution::Low},
                                  {"Medium", ShadowResolution::Medium},
                                  {"High", ShadowResolution::High},
                                  {"VeryHigh", ShadowResolution::VeryHigh}});
  RegisterEnum<ShadowProjection>(
      {{"CloseFit", ShadowProjection::CloseFit}, {"StableFit", ShadowProjection::StableFit}});
  // The values are bone counts, 1, 2, 4 and 255, and not positions in the list, so a name cannot
  // be found by counting.
  RegisterEnum<SkinWeights>({{"One", SkinWeights::One},
                             {"Two", SkinWeights::Two},
                             {"Four", SkinWeights::Four},
                             {"Unlimited", SkinWeights::Unlimited}});
}

}  // namespace

void RegisterRender() {
  // Runs before the types, whose fields use these enumerations, as Light does with LightType and
  // LightShadows.
  RegisterEnumerations();
  RegisterType<BoundingSphere>();
  RegisterType<Camera>();
  RegisterType<CommandBuffer>();
  RegisterType<FrameDraws>();
  RegisterType<Light>();
  RegisterType<LodGroup>();
  // A plain struct rather than a component, registered in its own right because LodGroup describes
  // a list of them.
  RegisterType<LodLevel>();
  RegisterType<Renderer>();
  RegisterType<MeshFilter>();
  // Its Describe also adds the static CreatePrimitive to GameObject, a type that is not registered
  // in this list.
  RegisterType<MeshRenderer>();
  RegisterType<Projector>();
  RegisterType<QualitySettings>();
  RegisterType<RenderSettings>();
  RegisterType<SceneSettings>();
  RegisterType<SkinnedMeshRenderer>();
  RegisterType<Skybox>();
  RegisterType<StaticBatching>();
  RegisterType<TargetId>();
  RegisterType<VisibilityGroup>();
}

}  // namespace Vell
