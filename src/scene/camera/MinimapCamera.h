#pragma once

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Camera;
class Texture2D;
}  // namespace Vell

namespace Halcyra {

/// The orthographic camera over the scene that the minimap is drawn from. Its camera is disabled and draws only when
/// asked, into `MapTexture`. Map coordinates have the map's centre at (0, 0) and its edges at ±0.5, the horizontal one
/// scaled by the texture's height over its width, and turn with `snapEulerAnglesY`.
class MinimapCamera final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<MinimapCamera>& type);

  /// The last one created; none once it is destroyed.
  static MinimapCamera* Instance();

  /// The picture of the map; none until `RenderMapTexture` makes one or a script gives one.
  const Vell::Ref<Vell::Texture2D>& MapTexture() const { return mapTexture; }
  void SetMapTexture(const Vell::Ref<Vell::Texture2D>& value) { mapTexture = value; }
  int MapTextureWidth() const { return mapTextureWidth; }
  int MapTextureHeight() const { return mapTextureHeight; }

  /// A world place on the map; its height is ignored.
  Vell::Vector2 TransformWorldToUV(Vell::Vector3 position) const;
  /// A map place in the world, at height 0.
  Vell::Vector3 TransformUVToWorld(Vell::Vector2 uv) const;
  /// Draws the scene into `MapTexture`, made at `mapTextureWidth` x `mapTextureHeight` when there is none, and gives
  /// it. None without a camera.
  Vell::Ref<Vell::Texture2D> RenderMapTexture();

  int mapTextureWidth = 512;   ///< Width in pixels of the map picture that `RenderMapTexture` makes.
  int mapTextureHeight = 512;  ///< Its height in pixels.
  float snapEulerAnglesY = 0;  ///< Degrees about the vertical axis; 0 takes the object's own when it is created.

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Vell::Ref<Vell::Texture2D> mapTexture;
  Vell::Ref<Vell::Camera> mapCamera;  ///< The orthographic camera on the same object, kept disabled; none draws no map.
  Vell::Vector2 cameraOrigin;         ///< World x and z of the map's corner with the smallest x and z.
  float cameraOrthSize = 0;           ///< Half the map's side, in world units.
  float cameraOrthRadio = 1;          ///< `mapTextureHeight` over `mapTextureWidth`.
};

}  // namespace Halcyra
