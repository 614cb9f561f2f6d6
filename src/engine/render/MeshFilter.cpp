/*
 * Holds an object's mesh and swaps in a private copy when OwnMesh is first called.
 */
#include "engine/render/MeshFilter.h"

#include "engine/graphics/Mesh.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

Ref<Mesh> MeshFilter::OwnMesh() {
  // Setting another shared mesh makes the ids differ, so the next call copies again.
  if (mesh && mesh.Id() == copyId) return mesh;
  const Ref<Mesh> copy = Mesh::New();
  if (mesh) {
    copy->CopyFrom(*mesh);
    copy->SetName(mesh->Name() + " (Instance)");
  }
  mesh = copy;
  copyId = copy.Id();
  return mesh;
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
  type.Field("mesh", &MeshFilter::mesh)
      .Property("SharedMesh", &MeshFilter::mesh)
      .Property("OwnMesh", &MeshFilter::OwnMesh);
}

}  // namespace Vell
