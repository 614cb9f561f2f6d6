#pragma once

#include "engine/base/Gradient.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// The rows of a sky's gradient texture.
enum class EnumTextureSize {
  _32x1 = 32,      ///< 32 texels: enough for a gradient of a few keys.
  _64x1 = 64,      ///< 64 texels.
  _128x1 = 128,    ///< 128 texels.
  _256x1 = 256,    ///< 256 texels.
  _512x1 = 512,    ///< 512 texels.
  _1024x1 = 1024,  ///< 1024 texels: for sharp bands of colour.
};

/// Makes the scene's skybox from a gradient, a sun's glow, a moon and stars, and can blend to a second gradient.
class Sky final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Sky>& type);

  /// The colours from straight down (0) over the horizon (0.5) to the zenith (1).
  const Vell::Gradient& SkyGradient() const { return main.gradient; }
  void SetGradient(const Vell::Gradient& gradient) { main.TakeKeys(gradient); }

  /// A blend lasts until it is stopped, when its gradient becomes the sky's; the caller drives the factor meanwhile.
  void StartBlending(const Vell::Gradient* gradient);
  /// Sets how far the blend has gone, from 0 (the sky's own gradient) to 1 (the other).
  void UpdateBlending(float factor);
  /// Ends a blend, leaving its gradient as the sky's.
  void StopBlending();

  void OnUpdate() override;
  void OnDisable() override;

  Vell::ShaderReference SkyboxShader;                    ///< "Halcyra/GradientSkybox" serves.
  EnumTextureSize TextureSize = EnumTextureSize::_32x1;  ///< How many texels the gradient is baked into.
  Vell::Color SunColor{0.51F, 0.32F, 0.03F, 1};          ///< Black switches the sun off.
  float SunOffset = 0;                                   ///< Raises the sun's glow.
  Vell::Ref<Vell::Texture2D> MoonTex;                    ///< The picture of the moon.
  float MoonRotX = 45;                ///< In degrees: the rotation of a light that shines from the moon.
  float MoonRotY = 0;                 ///< In degrees: the turn of that light about the vertical.
  float MoonSize = 0.8F;              ///< From 0 to 1.
  float MoonAlpha = 0;                ///< 0 switches the moon off.
  Vell::Ref<Vell::Cubemap> SpaceTex;  ///< The stars, a cube map behind everything else.
  float SpaceRotX = 0;                ///< In degrees: the turn of the stars about x.
  float SpaceRotY = 0;                ///< In degrees: the turn of the stars about y.
  float SpaceRotZ = 0;                ///< In degrees: the turn of the stars about z.
  float SpaceAlpha = 0;               ///< 0 switches the stars off.
  float Stretch = 16;                 ///< Higher draws the gradient closer to the horizon.
  float Exposure = 1;                 ///< A factor on the brightness of the whole sky.

 private:
  /// A gradient and the texture that it is baked into.
  struct Ramp {
    void TakeKeys(const Vell::Gradient& other);
    /// The texture, baked anew if the gradient or the size has changed.
    Vell::Ref<Vell::Texture2D> Baked(int rows);

    Vell::Gradient gradient;
    Vell::Owned<Vell::Texture2D> texture;
    bool dirty = true;
  };

  void StoreGradient(const Vell::Gradient& gradient) { main.gradient = gradient; }
  bool RequireBlending() const;
  void UpdateMaterial(Vell::Material& material);

  Ramp main{Vell::Gradient({0.94F, 0.97F, 0.83F}, {0.35F, 0.45F, 0.62F})};
  Ramp blend;
  bool isBlending = false;
  float _blendFactor = 0;
  Vell::Owned<Vell::Material> _material;
};

}  // namespace Halcyra
