#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/shader/PassState.h"

namespace Vell {

/// What a sampler reads while no texture is set.
enum class DefaultTexture { White, Black, Grey, Clear, Normal, Cube };

/// A line of one of a shader's files.
struct SourcePlace {
  int file = 0;  ///< An index into `ShaderSource::files`.
  int line = 0;
};

/// The GLSL of one stage with its includes in place, and where each of its lines came from.
struct StageSource {
  std::string text;
  std::vector<SourcePlace> places;
};

using ShaderTags = std::map<std::string, std::string, std::less<>>;

/// One pass of a shader.
struct ShaderPass {
  std::string name;
  SourcePlace place;
  ShaderTags tags;
  PassState state;
  StageSource vertex;
  StageSource fragment;
};

/// All that a shader file says.
struct ShaderSource {
  /// A variant is a 64-bit mask: one bit for each keyword, and two for the kind of draw.
  static constexpr size_t MaxKeywords = 62;

  /// "file:line".
  std::string Locate(SourcePlace place) const { return files[place.file] + ":" + std::to_string(place.line); }

  std::string name;
  std::vector<std::string> files;  ///< The shader's own first, then those that it includes.
  ShaderTags tags;
  int queue = RenderQueues::Geometry;
  std::vector<PropertyId> keywords;
  PropertyBlock defaults;
  std::map<PropertyId, DefaultTexture> textures;
  std::vector<ShaderPass> passes;
};

}  // namespace Vell
