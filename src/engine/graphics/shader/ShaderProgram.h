#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/device/GpuHandle.h"
#include "engine/graphics/shader/PropertyLookup.h"

namespace Vell {

/// The uniforms that come from the draw itself and not from a property block.
enum class DrawUniform {
  ObjectToWorld,
  WorldToObject,
  View,
  Projection,
  ViewProjection,
  TargetSize,
  FirstInstance,
  Count
};

/// One linked variant of a pass. It remembers its uniforms' values and sends only those that change.
class ShaderProgram {
 public:
  explicit ShaderProgram(GpuHandle linked);

  /// Makes it the current program, with its textures bound and its properties set.
  void Use(const PropertyLookup& lookup);

  bool Needs(DrawUniform which) const { return drawUniforms[static_cast<size_t>(which)].location >= 0; }
  void Set(DrawUniform which, std::span<const float> numbers);

 private:
  struct Uniform {
    int location = -1;
    unsigned type = 0;
    int components = 1;  ///< The numbers in one element.
    int count = 1;       ///< The elements of an array.
    PropertyId id;
    bool isScaleAndOffset = false;
    std::vector<float> sent;  ///< What the program holds; shorter than the uniform where the rest is zero.
  };

  struct Sampler {
    PropertyId id;
    bool cube = false;
    Uniform texelSize;
    Uniform mipBias;
  };

  void AddUniform(Uniform uniform);
  Uniform TakeProperty(PropertyId id);
  static void Send(Uniform& uniform, std::span<const float> numbers);

  GpuHandle handle;
  std::vector<Uniform> properties;
  std::vector<Sampler> samplers;  ///< By texture unit.
  std::array<Uniform, static_cast<size_t>(DrawUniform::Count)> drawUniforms;
  std::optional<PropertyLookup::Stamps> stamps;  ///< Of the blocks that the properties last came from.
};

}  // namespace Vell
