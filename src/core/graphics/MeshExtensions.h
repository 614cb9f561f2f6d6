#pragma once

#include "engine/graphics/Mesh.h"

namespace Halcyra::MeshExtensions {

/// A new mesh with all the data of another, sub-mesh by sub-mesh, and " (Clone)" after its name.
inline Vell::Ref<Vell::Mesh> Duplicate(const Vell::Mesh& origin) {
  Vell::Ref<Vell::Mesh> copy = Vell::Mesh::New();
  copy->SetName(origin.Name() + " (Clone)");
  copy->CopyFrom(origin);
  return copy;
}

}  // namespace Halcyra::MeshExtensions
