#pragma once

#include <span>

#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/Shader.h"

namespace Halcyra {

/// The setter through which the lights and the sun reach the shaders. Every value becomes a global.
struct KyrnShaderProperties {
  static const KyrnShaderProperties Global;

  void SetVector(Vell::PropertyId id, const Vell::Vector4& value) const { SetVectorGlobal(id, value); }
  void SetVectorArray(Vell::PropertyId id, std::span<const Vell::Vector4> values) const {
    if (!values.empty()) SetVectorArrayGlobal(id, values);
  }

  static void SetVectorGlobal(Vell::PropertyId id, const Vell::Vector4& value) {
    Vell::Shader::Globals().SetVector(id, value);
  }
  static void SetVectorArrayGlobal(Vell::PropertyId id, std::span<const Vell::Vector4> values) {
    Vell::Shader::Globals().SetVectorArray(id, values);
  }
};

inline constexpr KyrnShaderProperties KyrnShaderProperties::Global{};

}  // namespace Halcyra
