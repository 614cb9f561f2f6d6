#pragma once

#include <optional>

#include "engine/base/Rect.h"
#include "engine/object/Ref.h"

namespace Vell {
class Material;
class PropertyBlock;
class Texture;
}  // namespace Vell

namespace Vell::UI {

/// A draw's part in stencil masking. Inside n masks the stencil value is n.
struct StencilUse {
  enum class Role : uint8_t {
    Content,
    Raise,        ///< A mask's shape, drawn before its content.
    RaiseUnseen,  ///< The same without colour.
    Lower,        ///< The shape again, after the content.
  };

  int depth = 0;  ///< The masks around it.
  Role role = Role::Content;

  bool operator==(const StencilUse&) const = default;
};

/// What graphics must share to be drawn together.
struct DrawState {
  Ref<Material> material;
  Ref<Texture> texture;      ///< None is white.
  std::optional<Rect> clip;  ///< In the space of the vertices.
  StencilUse stencil;

  bool operator==(const DrawState&) const = default;

  /// Makes the block hold the values that content/shaders/include/UI.glsl and the stencil state read.
  void WriteTo(PropertyBlock& block) const;
};

/// The material of the graphics that name none; it starts with the shader "UI/Default".
Ref<Material> DefaultMaterial();

}  // namespace Vell::UI
