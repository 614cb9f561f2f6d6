/*
 * Turns draw requests that last one frame into items of the cameras' draw lists. The static
 * functions copy their arguments into the shared `Requests` singleton, which is itself a drawable,
 * so that cameras reach it through `AddDraws`. The items point into the stored requests, which
 * therefore must stay unmoved and unchanged until the camera has finished. At the Present phase
 * the requests are cleared, and their slots are kept for the next frame.
 */
#include "engine/render/FrameDraws.h"

#include <algorithm>
#include <deque>

#include "engine/application/Engine.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace Vell {
namespace {

/// The length of "_LightmapST" in Lighting.glsl; every device has room for that many vectors.
constexpr size_t lightmappedInstancesPerDraw = 128;

struct Request {
  Ref<Mesh> mesh;
  int subMesh = 0;
  Ref<Material> material;
  int layer = 0;
  Ref<Camera> camera;
  Bounds bounds;
  Matrix4x4 matrix;
  std::vector<Matrix4x4> instances;
  PropertyBlock properties;
};

/// This frame's requests. Used ones are kept for their storage, and never move.
class Requests final : public Singleton<Requests>, private Drawable {
 public:
  Requests() { SetDrawn(true); }

  Request& Add(const Ref<Mesh>& mesh, int subMesh, const Ref<Material>& material, const PropertyBlock* properties,
               int layer, const Ref<Camera>& camera) {
    if (count == requests.size()) requests.emplace_back();
    Request& request = requests[count++];
    request.mesh = mesh;
    request.subMesh = subMesh;
    request.material = material;
    request.layer = layer;
    request.camera = camera;
    // `Clear` has emptied the block of a reused slot, so passing no properties leaves none from an
    // earlier frame.
    if (properties) request.properties = *properties;
    return request;
  }

 private:
  void AddDraws(DrawList& list) override {
    const CameraView& view = list.View();
    for (size_t i = 0; i < count; ++i) {
      const Request& request = requests[i];
      if (!view.layers.Contains(request.layer) || (request.camera.IsSet() && request.camera != view.camera)) continue;
      if (request.instances.empty() && !view.frustum.Intersects(request.bounds)) continue;

      DrawItem item;
      item.call.mesh = request.mesh.Get();
      item.call.subMesh = request.subMesh;
      item.call.material = request.material.Get();
      item.call.properties = request.properties.IsEmpty() ? nullptr : &request.properties;
      item.call.instances = request.instances;
      if (request.instances.empty()) item.call.matrix = request.matrix;
      item.bounds = request.bounds;
      item.layer = request.layer;
      list.Add(item);
    }
  }

  void Clear() {
    // Counting down leaves the count at 0. Emptying `instances` matters, as `DrawMesh` never
    // touches it and `AddDraws` would otherwise take the new mesh for a set of instances.
    for (; count > 0; --count) {
      Request& request = requests[count - 1];
      request.mesh = {};
      request.material = {};
      request.instances.clear();
      request.properties.Clear();
    }
  }

  // A deque keeps its elements in place when it grows at the end, so pointers held by draw items
  // stay valid.
  std::deque<Request> requests;
  size_t count = 0;
  Subscription frameEnd = Engine::Phase(FramePhase::Present).Add([this] { Clear(); });
};

// Stretches the first instance's box over the range of all positions; the list must not be empty.
// With unit boxes centred at x = 0 and x = 10, whose extents are 0.5, the result runs from -0.5 to
// 10.5.
Bounds BoundsOfInstances(const Mesh& mesh, std::span<const Matrix4x4> matrices) {
  const Bounds first = mesh.GetBounds().Transformed(matrices.front());
  const Vector3 offset = first.center - matrices.front().Position();
  Vector3 least = matrices.front().Position();
  Vector3 most = least;
  for (const Matrix4x4& matrix : matrices) {
    least = Vector3::Min(least, matrix.Position());
    most = Vector3::Max(most, matrix.Position());
  }
  return Bounds::MinMax(least + offset - first.extents, most + offset + first.extents);
}

}  // namespace

void FrameDraws::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int layer,
                          const Ref<Camera>& camera, int subMesh, const PropertyBlock* properties) {
  if (!mesh || !material) return;
  Request& request = Requests::Instance().Add(mesh, subMesh, material, properties, layer, camera);
  request.matrix = matrix;
  request.bounds = mesh->GetBounds().Transformed(matrix);
}

void FrameDraws::DrawMeshInstanced(const Ref<Mesh>& mesh, int subMesh, const Ref<Material>& material,
                                   std::span<const Matrix4x4> matrices, const PropertyBlock* properties, int layer,
                                   const Ref<Camera>& camera) {
  if (!mesh || !material) return;
  static const PropertyId lightmapId = "_LightmapST";
  // This views the caller's values, not a request's copy, so the loop can go on reading them while
  // it replaces the copy in each request.
  const std::span<const float> lightmapValues = properties ? properties->Numbers(lightmapId) : std::span<const float>();
  // With lightmap values, 300 matrices become draws of 128, 128 and 44; without them, one draw
  // takes all. An empty list then gives a step of 0, but the loop never starts.
  const size_t perDraw = lightmapValues.empty() ? matrices.size() : lightmappedInstancesPerDraw;

  for (size_t first = 0; first < matrices.size(); first += perDraw) {
    const std::span<const Matrix4x4> part = matrices.subspan(first, std::min(perDraw, matrices.size() - first));
    Request& request = Requests::Instance().Add(mesh, subMesh, material, properties, layer, camera);
    request.instances.assign(part.begin(), part.end());
    request.bounds = BoundsOfInstances(*mesh, part);
    if (first * 4 < lightmapValues.size()) {
      // Each instance has four numbers, so the part that starts at instance 128 takes its values
      // from number 512 on.
      const std::span<const float> rest = lightmapValues.subspan(first * 4);
      request.properties.SetNumbers(lightmapId, rest.first(std::min(rest.size(), part.size() * 4)));
    }
  }
}

void FrameDraws::Describe(TypeBuilder<FrameDraws>& type) {
  type.Static("DrawMesh", &FrameDraws::DrawMesh, 0, Value(), 0, Value())
      .Static("DrawMeshInstanced", &FrameDraws::DrawMeshInstanced, Value(), 0, Value());
}

}  // namespace Vell
