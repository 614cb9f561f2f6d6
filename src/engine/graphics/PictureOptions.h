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
  Vector2 pivot{0.5F, 0.5F};
  Vector4 border;
  float pixelsPerUnit = 100;
  std::vector<Vector2> outline;
  std::vector<int> triangles;
};

/// The ".import" file beside a picture; docs/shaders.md gives the defaults.
struct PictureOptions : SpriteOptions {
  static void Describe(TypeBuilder<PictureOptions>& type);

  std::optional<TextureFormat> format;
  std::optional<bool> mipmaps;
  std::optional<TextureWrap> wrap;   ///< Both axes.
  std::optional<TextureWrap> wrapU;  ///< Across; before `wrap`.
  std::optional<TextureWrap> wrapV;  ///< Up; before `wrap`.
  FilterMode filter = FilterMode::Bilinear;
  int anisotropy = 1;
  bool readable = true;
  bool cube = false;
  std::map<std::string, SpriteOptions> sprites;

  /// Gives a texture the wrap modes that the options name, and `fallback` on each axis they leave open.
  void ApplyWrap(Texture& texture, TextureWrap fallback) const;
};

}  // namespace Vell
