/*
 * Sorts a piece of scenery into a size class by the diagonal of its world bounds. `SizeClassOf`
 * gathers bounds and vertices over the renderers in one pass, then shifts the class for thinness,
 * cost and layer. The order of the shifts matters, as each one tests the result of those before
 * it.
 */
#include "scene/optimiser/CameraCullingDisType.h"

#include <algorithm>
#include <array>

#include "core/layers/GameLayers.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The diagonal that each class stays below.
constexpr std::array<float, 10> classDiagonals{10, 25, 30, 35, 40, 50, 60, 100, 200, 300};

// A mesh filter takes precedence even if it holds no mesh, in which case the count is 0 and no
// skinned mesh is tried.
int VertexCountOf(const Renderer& renderer) {
  Ref<Mesh> mesh;
  if (const auto* filter = renderer.GetComponent<MeshFilter>()) {
    mesh = filter->SharedMesh();
  } else if (const auto* skinned = renderer.GetComponentInChildren<SkinnedMeshRenderer>()) {
    mesh = skinned->SharedMesh();
  }
  return mesh ? mesh->VertexCount() : 0;
}

bool IsAlphaTested(const Renderer* renderer) {
  const Ref<Material> material = renderer->SharedMaterial();
  return material && material->IsKeywordEnabled("ENABLE_ALPHA_TEST");
}

// Compares the longest side with the shortest: 8 by 4 by 2 gives a ratio of 4 and a bonus of 2. A
// side of 0 gets no bonus, which also keeps the division valid.
int ThinnessBonus(const Vector3& size) {
  const auto [least, most] = std::minmax({size.x, size.y, size.z});
  if (least <= 0) return 0;
  if (most / least >= 4) return 2;
  return most / least >= 2 ? 1 : 0;
}

}  // namespace

CameraCullingDisType SizeClassOf(const GameObject& object) {
  if (!object.ActiveInHierarchy()) return CameraCullingDisType::MAX;
  const std::vector<Renderer*> renderers = object.GetComponentsInChildren<Renderer>();
  // The box starts as a point at the object's own position, so with several renderers that point
  // counts towards the size even if it lies outside them. A single renderer is measured by its own
  // bounds instead.
  Bounds box(object.GetTransform().Position(), Vector3::Zero);
  int64_t vertices = 0;
  for (const Renderer* renderer : renderers) {
    box.Encapsulate(renderer->WorldBounds());
    vertices += VertexCountOf(*renderer);
  }
  if (vertices == 0) return CameraCullingDisType::MAX;

  const Vector3 size = renderers.size() == 1 ? renderers.front()->WorldBounds().Size() : box.Size();
  const bool alphaTested = std::ranges::any_of(renderers, IsAlphaTested);
  const auto reaches = [&](float diagonal) { return size.SqrMagnitude() >= diagonal * diagonal; };
  // A diagonal of 32 reaches 10, 25 and 30, so the class is 3, `Cull90`; from 300 on all ten are
  // reached, which is `CullNone`.
  int sizeClass = static_cast<int>(std::ranges::count_if(classDiagonals, reaches));
  if (sizeClass <= 3) sizeClass += ThinnessBonus(size);
  if (sizeClass <= 1 && vertices < 3000 && !alphaTested) sizeClass += 2;
  if (sizeClass > 5 && vertices > 4000 && alphaTested) sizeClass -= 1;
  if (object.Layer() == GameLayers::ImportantCulling2()) sizeClass += 2;
  // The layer can lift class 9 to 11, which would read as `MAX`; the cap turns it into `CullNone`.
  return std::min(static_cast<CameraCullingDisType>(sizeClass), CameraCullingDisType::CullNone);
}

}  // namespace Halcyra
