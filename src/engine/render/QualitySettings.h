#pragma once

#include "engine/base/Vector3.h"
#include "engine/reflect/Type.h"

namespace Vell {

/// Whether textures are sharpened where they are seen at a slant.
enum class AnisotropicFiltering {
  Off,         ///< Never.
  PerTexture,  ///< As each texture asks.
  Forced,      ///< Always.
};

/// The shadows that the game may draw.
enum class ShadowQuality {
  None,  ///< No shadows.
  Hard,  ///< Shadows with sharp edges only.
  Soft,  ///< Shadows with blurred edges too.
};

/// The size of the game's shadow pictures.
enum class ShadowResolution {
  Low,       ///< The smallest.
  Medium,    ///< Twice as wide as the smallest.
  High,      ///< Four times as wide as the smallest.
  VeryHigh,  ///< Eight times as wide as the smallest.
};

/// How shadow pictures follow the camera.
enum class ShadowProjection {
  CloseFit,   ///< As tight around what is seen as possible, which may shimmer as the camera moves.
  StableFit,  ///< Steady as the camera moves, at some cost in sharpness.
};

/// How many bones may move one vertex of a skinned mesh.
enum class SkinWeights {
  One = 1,          ///< The strongest bone alone.
  Two = 2,          ///< The two strongest bones.
  Four = 4,         ///< The four strongest bones.
  Unlimited = 255,  ///< Every bone that the mesh gives.
};

/// How much the picture may cost. A change shows from the next frame that is drawn.
struct QualitySettings {
  static void Describe(TypeBuilder<QualitySettings>& type);

  /// The settings in force, to read and write.
  static QualitySettings& Current();

  /// Hands the settings that belong to the device over to it. The frame does this before its cameras.
  void ApplyToDevice() const;

  int pixelLightCount = 4;     ///< The main light counts as one, and is always per pixel; the others go per vertex.
  int masterTextureLimit = 0;  ///< How many of the largest mip levels are left out.
  AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::PerTexture;
  int antiAliasing = 0;  ///< Samples for each pixel.
  bool softParticles = false;
  bool billboardsFaceCameraPosition = true;
  int vSyncCount = 1;       ///< Above 0 waits for the display.
  float lodBias = 1;        ///< Higher keeps detailed levels for longer.
  int maximumLodLevel = 0;  ///< The most detailed level that is used.

  // The engine has no feature that the rest would scale, and keeps them for the game to read.
  bool softVegetation = false;
  bool realtimeReflectionProbes = false;
  ShadowQuality shadows = ShadowQuality::Soft;
  ShadowResolution shadowResolution = ShadowResolution::VeryHigh;
  ShadowProjection shadowProjection = ShadowProjection::CloseFit;
  float shadowDistance = 20;
  float shadowNearPlaneOffset = 2;
  int shadowCascades = 0;
  float shadowCascade2Split = 0.33F;
  Vector3 shadowCascade4Split{0.067F, 0.2F, 0.467F};
  SkinWeights skinWeights = SkinWeights::Four;  ///< How many bones may move one vertex.
  int particleRaycastBudget = 4096;
  int maxQueuedFrames = 2;
  int asyncUploadTimeSlice = 2;
  int asyncUploadBufferSize = 4;
  int shaderMaximumLod =
      0;  ///< The most costly shader level that the game allows; the built-in shaders have one level.
};

}  // namespace Vell
