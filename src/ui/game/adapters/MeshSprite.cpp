/*
 * Turns a sprite into a mesh and draws it through the object's mesh filter and renderer. The
 * material is shared by every instance, so the texture travels in a property block set on the
 * renderer, not in the material. Creation and `SetSprite` both apply the texture and then build
 * the mesh. The component owns the mesh it made last and destroys it when replaced or when the
 * component goes.
 */
#include "ui/game/adapters/MeshSprite.h"

#include <vector>

#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Halcyra {

using namespace Vell;

Ref<Material> MeshSprite::SharedMaterial() {
  struct Shared : Singleton<Shared> {
    Ref<Material> m_material;
  };
  Ref<Material>& material = Shared::Instance().m_material;
  if (!material) material = Material::New(Shader::Find(ShaderName));
  return material;
}

void MeshSprite::OnCreate() {
  meshFilter = GetComponent<MeshFilter>();
  meshRenderer = GetComponent<MeshRenderer>();
  if (meshRenderer) meshRenderer->SetSharedMaterial(SharedMaterial());
  // A sprite already in the field at creation has not passed through `SetSprite`, so its texture
  // and mesh are made here.
  if (m_sprite) {
    ApplyTexture();
    GenerateFilter();
  }
}

void MeshSprite::OnDestroy() {
  // The exchange empties the field first, so the same mesh cannot be destroyed twice.
  if (const Ref<Mesh> made = std::exchange(mesh, nullptr)) Destroy(made);
}

void MeshSprite::SetSprite(const Ref<Sprite>& value) {
  m_sprite = value;
  ApplyTexture();
  GenerateFilter();
}

void MeshSprite::ApplyTexture() const {
  if (!meshRenderer) return;
  if (!m_sprite) {
    meshRenderer->EditProperties().Clear();
    return;
  }
  PropertyBlock block;
  // Setting this on the shared material instead would change the picture of every instance.
  block.SetTexture("_MainTex", m_sprite->GetTexture());
  meshRenderer->SetProperties(block);
}

void MeshSprite::GenerateFilter() {
  if (!m_sprite) return;
  std::vector<Vector3> positions;
  for (const Vector2& point : m_sprite->Vertices()) positions.emplace_back(point.x, point.y, 0);
  Ref<Mesh> made = Mesh::New();
  made->SetVertices(positions);
  made->SetUvs(0, m_sprite->Uvs());
  made->SetTriangles(m_sprite->Triangles());
  // The filter gets the new mesh before the previous one is destroyed, so it is not left holding a
  // destroyed mesh.
  if (meshFilter) meshFilter->SetSharedMesh(made);
  // Every sprite gets a mesh of its own; the one before is no longer drawn.
  if (const Ref<Mesh> previous = std::exchange(mesh, made)) Destroy(previous);
}

void MeshSprite::Describe(TypeBuilder<MeshSprite>& type) {
  type.Field("m_sprite", &MeshSprite::m_sprite)
      .Field("meshFilter", &MeshSprite::meshFilter)
      .Field("meshRenderer", &MeshSprite::meshRenderer)
      .StaticProperty("m_material", &MeshSprite::SharedMaterial)
      .Property("sprite", &MeshSprite::GetSprite, &MeshSprite::SetSprite)
      .Method("GenerateFilter", &MeshSprite::GenerateFilter);
}

}  // namespace Halcyra
