/*
 * Draws opaque meshes again with the projector's material where its beam meets them. Enabled
 * projectors stand in the render scene's list. AddDraws builds the beam from the lens and the
 * transform, then adds one changed copy to the draw list for each item that passes its tests.
 */
#include "engine/render/Projector.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lens.h"
#include "engine/render/pass/RenderScene.h"

namespace Vell {

void Projector::OnEnable() { RenderScene::Instance().projectors.push_back(this); }
void Projector::OnDisable() { std::erase(RenderScene::Instance().projectors, this); }

void Projector::AddDraws(DrawList& list, size_t receivers) {
  if (!material) return;
  const Lens lens{orthographic, orthographicSize, fieldOfView, aspect, nearClip, farClip};
  const Matrix4x4 worldToClip = lens.Projection() * ViewFrom(GetTransform());
  const Frustum beam(worldToClip);
  const Vector3 half = Vector3::One / 2;
  static const PropertyId matrixId = "_ProjectorMatrix";
  // Moves clip space from -1 to 1 into 0 to 1: after the division by w, -1 becomes 0, 0 becomes
  // 0.5 and 1 stays 1.
  properties.SetMatrix(matrixId, Matrix4x4::TRS(half, Quaternion::Identity, half) * worldToClip);

  // The count is fixed beforehand, so the loop does not reach the items that it adds itself.
  for (size_t i = 0; i < receivers; ++i) {
    const DrawItem& receiver = list.Items()[i];
    if (receiver.custom || receiver.queue > RenderQueues::LastOpaque || ignoreLayers.Contains(receiver.layer)) continue;
    if (!beam.Intersects(receiver.bounds) || receiver.call.material->Tag("IgnoreProjector") == "True") continue;

    // Copied before Add, which may move the list's items and leave the reference dangling.
    DrawItem item = receiver;
    item.call.material = material.Get();
    // The item points to this projector's own block, so the projector must outlive the list's use
    // of it.
    item.call.properties = &properties;
    // Comes after the receiver at the least: with a material at 2000 and a receiver at 2100 it is
    // drawn at 2101.
    item.queue = std::max(material->RenderQueue(), receiver.queue + 1);
    // The copy drops the receiver's lightmap.
    item.lightmap = -1;
    list.Add(item);
  }
}

void Projector::Describe(TypeBuilder<Projector>& type) {
  type.Field("material", &Projector::material)
      .Field("ignoreLayers", &Projector::ignoreLayers)
      .Field("orthographic", &Projector::orthographic)
      .Field("orthographicSize", &Projector::orthographicSize)
      .Field("fieldOfView", &Projector::fieldOfView)
      .Field("aspect", &Projector::aspect)
      .Field("nearClip", &Projector::nearClip)
      .Field("farClip", &Projector::farClip)
      .Property("Material", &Projector::material)
      .Property("IgnoreLayers", &Projector::ignoreLayers)
      .Property("Orthographic", &Projector::orthographic)
      .Property("OrthographicSize", &Projector::orthographicSize)
      .Property("FieldOfView", &Projector::fieldOfView)
      .Property("Aspect", &Projector::aspect)
      .Property("NearClip", &Projector::nearClip)
      .Property("FarClip", &Projector::farClip);
}

}  // namespace Vell
