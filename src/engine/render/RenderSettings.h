#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {

class Cubemap;
class Material;
class Texture2D;

enum class FogMode { Linear = 1, Exponential, ExponentialSquared };

/// Where the light from all around comes from. Content stores the numbers.
enum class AmbientMode {
  Sky = 0,       ///< The three colours, times the ambient intensity.
  Gradient = 1,  ///< The three colours as they are.
  Flat = 3,      ///< `ambientLight`.
  Custom = 4,    ///< Left to the game's shaders; the built-in ones use the three colours.
};

/// What shiny surfaces mirror: the ambient colours, or `customReflection`.
enum class ReflectionMode { Sky, Custom };

/// The scene's fog, ambient light, sky and lightmaps. A camera reads them after its pre-render callbacks.
struct RenderSettings {
  static void Describe(TypeBuilder<RenderSettings>& type);

  /// The settings in force, to read and write.
  static RenderSettings& Current();

  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.5F, 0.5F, 0.5F, 1};
  float fogDensity = 0.01F;  ///< For the exponential modes.
  float fogStart = 0;        ///< For the linear mode.
  float fogEnd = 300;

  AmbientMode ambientMode = AmbientMode::Gradient;
  float ambientIntensity = 1;
  Color ambientLight{0.3F, 0.3F, 0.3F, 1};
  Color ambientSkyColor{0.46F, 0.51F, 0.6F, 1};
  Color ambientEquatorColor{0.42F, 0.43F, 0.45F, 1};
  Color ambientGroundColor{0.3F, 0.27F, 0.24F, 1};

  ReflectionMode reflectionMode = ReflectionMode::Sky;
  Ref<Cubemap> customReflection;
  float reflectionIntensity = 1;

  Ref<Material> skybox;
  std::vector<Ref<Texture2D>> lightmaps;
};

}  // namespace Vell
