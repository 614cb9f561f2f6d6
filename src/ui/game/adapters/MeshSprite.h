#pragma once

#include "engine/object/Behaviour.h"

namespace Vell {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Sprite;
}  // namespace Vell

namespace Halcyra {

/// Draws a sprite as a mesh of its own, outside the UI, with the one material that every instance shares.
class MeshSprite final : public Vell::Behaviour {
 public:
  /// The shader of the shared material; it draws the sprite's texture from "_MainTex".
  static constexpr const char* ShaderName = "UI/SpriteMesh";

  static void Describe(Vell::TypeBuilder<MeshSprite>& type);

  /// The material of every instance, made on first use.
  static Vell::Ref<Vell::Material> SharedMaterial();

  const Vell::Ref<Vell::Sprite>& GetSprite() const { return m_sprite; }
  /// Shows the sprite, and builds its mesh.
  void SetSprite(const Vell::Ref<Vell::Sprite>& value);
  /// Gives the mesh filter a new mesh of the sprite's outline; nothing without a sprite.
  void GenerateFilter();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ApplyTexture() const;

  /// The sprite drawn; its outline becomes the mesh and its texture the material's. Nil draws nothing.
  Vell::Ref<Vell::Sprite> m_sprite;
  /// The mesh filter on the object that gets the sprite's mesh, found when the component is created.
  Vell::Ref<Vell::MeshFilter> meshFilter;
  /// The renderer on the object that draws it, found when the component is created.
  Vell::Ref<Vell::MeshRenderer> meshRenderer;
  Vell::Ref<Vell::Mesh> mesh;  ///< The one it made last, which it releases when it makes another.
};

}  // namespace Halcyra
