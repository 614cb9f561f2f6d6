#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {

class Cubemap;
class Material;
class Texture2D;

/// How fog thickens with distance from the camera.
enum class FogMode {
  Linear = 1,          ///< From none at `fogStart` to full at `fogEnd`.
  Exponential,         ///< Ever thicker by `fogDensity`, without an end.
  ExponentialSquared,  ///< The same by the square of density times distance: clear nearby, then fast.
};

/// Where the light from all around comes from. Content stores the numbers.
enum class AmbientMode {
  Sky = 0,       ///< The three colours, times the ambient intensity.
  Gradient = 1,  ///< The three colours as they are.
  Flat = 3,      ///< `ambientLight`.
  Custom = 4,    ///< Left to the game's shaders; the built-in ones use the three colours.
};

/// What shiny surfaces mirror: the ambient colours, or `customReflection`.
enum class ReflectionMode {
  Sky,     ///< The ambient colours.
  Custom,  ///< The `customReflection` cube map; the ambient colours while it is unset.
};

/// The scene's fog, ambient light, sky and lightmaps. A camera reads them after its pre-render callbacks.
struct RenderSettings {
  static void Describe(TypeBuilder<RenderSettings>& type);

  /// The settings in force, to read and write.
  static RenderSettings& Current();

  bool fog = false;                     ///< Whether the scene's shaders fade distant surfaces into the fog colour.
  FogMode fogMode = FogMode::Linear;    ///< How the fog thickens with distance.
  Color fogColor{0.5F, 0.5F, 0.5F, 1};  ///< What distant surfaces fade into; its alpha is not used.
  float fogDensity = 0.01F;             ///< For the exponential modes.
  float fogStart = 0;                   ///< For the linear mode.
  float fogEnd = 300;                   ///< For the linear mode: the distance at which the fog is full.

  AmbientMode ambientMode = AmbientMode::Gradient;    ///< Which of the colours below light the scene from all around.
  float ambientIntensity = 1;                         ///< Multiplies the three colours in the `Sky` mode.
  Color ambientLight{0.3F, 0.3F, 0.3F, 1};            ///< The one colour of the `Flat` mode.
  Color ambientSkyColor{0.46F, 0.51F, 0.6F, 1};       ///< The light on surfaces that face up.
  Color ambientEquatorColor{0.42F, 0.43F, 0.45F, 1};  ///< The light on surfaces that face the horizon.
  Color ambientGroundColor{0.3F, 0.27F, 0.24F, 1};    ///< The light on surfaces that face down.

  ReflectionMode reflectionMode = ReflectionMode::Sky;  ///< What shiny surfaces mirror.
  Ref<Cubemap> customReflection;  ///< The surroundings that shiny surfaces mirror in the `Custom` mode.
  float reflectionIntensity = 1;  ///< Multiplies what shiny surfaces mirror; 0 mirrors nothing.

  /// Drawn behind everything by cameras that clear to the sky and have no `Skybox` of their own.
  Ref<Material> skybox;
  std::vector<Ref<Texture2D>> lightmaps;  ///< Baked light, which a renderer picks by its lightmap index from 0.
};

}  // namespace Vell
