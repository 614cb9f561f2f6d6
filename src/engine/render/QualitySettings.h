#pragma once

#include "engine/base/Vector3.h"
#include "engine/reflect/Type.h"

namespace Vell {

enum class AnisotropicFiltering { Off, PerTexture, Forced };
enum class ShadowQuality { None, Hard, Soft };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowProjection { CloseFit, StableFit };
enum class SkinWeights { One = 1, Two = 2, Four = 4, Unlimited = 255 };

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
  SkinWeights skinWeights = SkinWeights::Four;
  int particleRaycastBudget = 4096;
  int maxQueuedFrames = 2;
  int asyncUploadTimeSlice = 2;
  int asyncUploadBufferSize = 4;
  int shaderMaximumLod = 0;
};

}  // namespace Vell
