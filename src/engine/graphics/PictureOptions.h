#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector4.h"
#include "engine/graphics/TextureFormat.h"

namespace Vell {

class Texture;
template <class T>
class TypeBuilder;

/// How a part of a picture becomes a sprite.
struct SpriteOptions {
  static void Describe(TypeBuilder<SpriteOptions>& type);

  bool operator==(const SpriteOptions&) const = default;

  std::optional<Rect> region;  ///< The whole picture without one.
  Vector2 pivot{0.5F, 0.5F};   ///< The sprite's origin as a share of its size: (0, 0) bottom left, (0.5, 0.5) centre.
  Vector4 border;             ///< Pixels at the left, bottom, right and top edges that a sliced image does not stretch.
  float pixelsPerUnit = 100;  ///< How many of the picture's pixels make one unit of the world.
  std::vector<Vector2> outline;  ///< The points of the sprite's mesh, in pixels; the rectangle when empty.
  std::vector<int> triangles;    ///< Indices into `outline`, three for each triangle of the sprite's mesh.
};

/// The ".import" file beside a picture; docs/shaders.md gives the defaults.
struct PictureOptions : SpriteOptions {
  static void Describe(TypeBuilder<PictureOptions>& type);

  std::optional<TextureFormat> format;  ///< How the pixels are stored; `RGBA32`, or `RGB24` without alpha, when unset.
  /// Smaller copies for distant drawing; unset makes them unless a sprite option is given.
  std::optional<bool> mipmaps;
  std::optional<TextureWrap> wrap;           ///< Both axes.
  std::optional<TextureWrap> wrapU;          ///< Across; before `wrap`.
  std::optional<TextureWrap> wrapV;          ///< Up; before `wrap`.
  FilterMode filter = FilterMode::Bilinear;  ///< How pixels are blended when the picture is drawn larger or smaller.
  int anisotropy = 1;                        ///< Sharpness at glancing angles, 1 to 16; 1 turns it off.
  bool readable = true;  ///< Whether scripts can read the pixels; false frees the memory copy once it is drawn.
  bool cube = false;     ///< Six square faces side by side (+x, -x, +y, -y, +z, -z) load as a `Cubemap`.
  /// An atlas: each name loads as "file.png#name", with its `region` and the sprite options.
  std::map<std::string, SpriteOptions> sprites;

  /// Gives a texture the wrap modes that the options name, and `fallback` on each axis they leave open.
  void ApplyWrap(Texture& texture, TextureWrap fallback) const;
};

}  // namespace Vell
