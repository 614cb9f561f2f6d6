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
  /// Sharpness of textures seen at a slant: off everywhere, as each texture asks, or forced on all of them.
  AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::PerTexture;
  int antiAliasing = 0;        ///< Samples for each pixel.
  bool softParticles = false;  ///< Tells shaders, as "_SoftParticles", to fade particles where they meet surfaces.
  /// Whether billboards turn towards the camera's position rather than its plane. Kept for the game to read.
  bool billboardsFaceCameraPosition = true;
  int vSyncCount = 1;       ///< Above 0 waits for the display.
  float lodBias = 1;        ///< Higher keeps detailed levels for longer.
  int maximumLodLevel = 0;  ///< The most detailed level that is used.

  // The engine has no feature that the rest would scale, and keeps them for the game to read.
  bool softVegetation = false;            ///< Whether vegetation may blend softly into the ground; for the game.
  bool realtimeReflectionProbes = false;  ///< Whether reflections may be drawn anew as the game runs; for the game.
  ShadowQuality shadows = ShadowQuality::Soft;                     ///< The shadows that the game may draw.
  ShadowResolution shadowResolution = ShadowResolution::VeryHigh;  ///< The size of the game's shadow pictures.
  ShadowProjection shadowProjection = ShadowProjection::CloseFit;  ///< How shadow pictures follow the camera.
  float shadowDistance = 20;          ///< How far from the camera, in units, shadows are drawn.
  float shadowNearPlaneOffset = 2;    ///< How far, in units, shadow pictures reach back towards the light.
  int shadowCascades = 0;             ///< Into how many slices by distance the shadows are cut: 0, 2 or 4.
  float shadowCascade2Split = 0.33F;  ///< Where two slices meet, as a share of the shadow distance.
  Vector3 shadowCascade4Split{0.067F, 0.2F, 0.467F};  ///< Where four slices meet, as shares of the shadow distance.
  SkinWeights skinWeights = SkinWeights::Four;        ///< How many bones may move one vertex.
  int particleRaycastBudget = 4096;                   ///< How many rays particles may cast in a frame; for the game.
  int maxQueuedFrames = 2;        ///< How many frames the device may fall behind the game; for the game.
  int asyncUploadTimeSlice = 2;   ///< Milliseconds in a frame for uploading loaded assets; for the game.
  int asyncUploadBufferSize = 4;  ///< Megabytes of the buffer that loaded assets are uploaded through; for the game.
  /// The most costly shader level that the game allows; the built-in shaders have one level.
  int shaderMaximumLod = 0;
};

}  // namespace Vell
