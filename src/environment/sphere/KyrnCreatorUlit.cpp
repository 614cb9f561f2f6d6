#include "environment/sphere/KyrnCreatorUlit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Halcyra::KyrnCreatorUlit {

using namespace Vell;

namespace {

constexpr std::array modeNames{"Sphere",         "Panorama",   "PanoramaMirrorDown", "Dome",
                               "DomeMirrorDown", "DomeDouble", "FishEyeMirrored",    "FishEye360"};
constexpr std::array directions{Vector3::Left, Vector3::Back, Vector3::Right, Vector3::Forward};

/// A sphere in the making.
struct MeshData {
  int Count() const { return static_cast<int>(vertices.size()); }
  void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

  std::vector<int> triangles;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
};

/// A triangle as it was before the seams were split, and which of its corners are to be.
struct SharedTriangle {
  size_t index = 0;
  std::array<int, 3> corners{};
  std::array<bool, 3> shared{};
};

void CreateLowerStrip(MeshData& mesh, int steps, int top, int bottom) {
  for (int k = 0; k < steps; ++k) {
    mesh.AddTriangle(bottom + k, top + k - 1, top + k);
    if (k < steps - 1) mesh.AddTriangle(bottom + k, top + k, bottom + k + 1);
  }
}

void CreateUpperStrip(MeshData& mesh, int steps, int top, int bottom) {
  for (int k = 0; k <= steps; ++k) {
    if (k > 0) mesh.AddTriangle(top + k - 2, top + k - 1, bottom + k);
    mesh.AddTriangle(bottom + k, top + k - 1, bottom + k + 1);
  }
}

void CreateVertexLine(MeshData& mesh, const Vector3& from, const Vector3& to, int steps) {
  for (int k = 1; k <= steps; ++k) {
    mesh.vertices.push_back(Vector3::Lerp(from, to, static_cast<float>(k) / static_cast<float>(steps)));
  }
}

/// Adds the ring that lies so many segments from a pole, joined to the one that starts at `bottom`; returns its start.
int CreateRing(MeshData& mesh, const Vector3& pole, int ring, int segments, int bottom) {
  const int start = mesh.Count();
  const float progress = static_cast<float>(ring) / static_cast<float>(segments);
  Vector3 from = Vector3::Lerp(pole, Vector3::Forward, progress);
  mesh.vertices.push_back(from);
  for (const Vector3& direction : directions) {
    if (pole == Vector3::Down) {
      CreateLowerStrip(mesh, ring, mesh.Count(), bottom);
      bottom += std::max(ring - 1, 1);
    } else {
      CreateUpperStrip(mesh, ring, mesh.Count(), bottom);
      bottom += ring + 1;
    }
    const Vector3 to = Vector3::Lerp(pole, direction, progress);
    CreateVertexLine(mesh, from, to, ring);
    from = to;
  }
  return start;
}

void CreateOctahedron(MeshData& mesh, int segments) {
  mesh.vertices.assign(4, Vector3::Down);
  int bottom = 0;
  for (int ring = 1; ring <= segments; ++ring) bottom = CreateRing(mesh, Vector3::Down, ring, segments, bottom);
  for (int ring = segments - 1; ring >= 1; --ring) bottom = CreateRing(mesh, Vector3::Up, ring, segments, bottom);
  for (int k = 0; k < 4; ++k) {
    mesh.AddTriangle(bottom + k, mesh.Count(), bottom + k + 1);
    mesh.vertices.push_back(Vector3::Up);
  }
}

void CreateNormals(MeshData& mesh) {
  for (Vector3& vertex : mesh.vertices) vertex = vertex.Normalized();
  mesh.normals = mesh.vertices;
}

void CreateTangents(MeshData& mesh) {
  for (const Vector3& vertex : mesh.vertices)
    mesh.tangents.emplace_back(Vector3(-vertex.z, 0, vertex.x).Normalized(), -1);
  constexpr float half = 0.70710677F;
  constexpr std::array<Vector4, 4> atPoles{
      {{-half, 0, -half, -1}, {half, 0, -half, -1}, {half, 0, half, -1}, {-half, 0, half, -1}}};
  std::ranges::copy(atPoles, mesh.tangents.begin());
  std::ranges::copy(atPoles, mesh.tangents.end() - 4);
}

/// Gives a corner a vertex of its own, whose normal leans towards the triangle and so picks its side of the seam.
void SplitCorner(MeshData& mesh, const SharedTriangle& triangle, size_t corner) {
  const auto position = [&](size_t offset) { return mesh.vertices[triangle.corners[(corner + offset) % 3]]; };
  const Vector3 vertex = position(0);
  const Vector3 inwards = ((position(1) - vertex) + (position(2) - vertex)) / 2;
  Vector3 normal = vertex;
  for (int axis = 0; axis < 3; ++axis) {
    if (inwards[axis] != 0) normal[axis] += std::copysign(0.0001F, inwards[axis]);
  }
  int& index = mesh.triangles[triangle.index + corner];
  const Vector4 tangent = mesh.tangents[index];
  index = mesh.Count();
  mesh.vertices.push_back(vertex);
  mesh.normals.push_back(normal);
  mesh.tangents.push_back(tangent);
}

void FixVertices(MeshData& mesh) {
  std::map<std::array<float, 3>, size_t> groupAt;
  std::vector<std::vector<SharedTriangle>> groups;  // One for each position, in the order first met.
  for (size_t index = 0; index < mesh.triangles.size(); index += 3) {
    SharedTriangle triangle{index, {mesh.triangles[index], mesh.triangles[index + 1], mesh.triangles[index + 2]}};
    for (size_t corner = 0; corner < 3; ++corner) {
      const auto [x, y, z] = mesh.vertices[triangle.corners[corner]];
      if (x != 0 && y != 0 && z != 0) continue;
      triangle.shared[corner] = true;
      const auto [entry, isNew] = groupAt.try_emplace({x, y, z}, groups.size());
      if (isNew) groups.emplace_back();
      groups[entry->second].push_back(triangle);
    }
  }
  for (const std::vector<SharedTriangle>& group : groups) {
    for (const SharedTriangle& triangle : group) {
      for (size_t corner = 0; corner < 3; ++corner) {
        if (triangle.shared[corner]) SplitCorner(mesh, triangle, corner);
      }
    }
  }
}

/// The view along an axis: the angle off it, as a share of `fullAngle`, is the distance from the picture's centre.
Vector2 Azimuthal(float across, float up, float along, float fullAngle = Math::Pi) {
  const float radius = std::atan2(std::sqrt(across * across + up * up), along) / fullAngle;
  const float bearing = std::atan2(up, across);
  return {radius * std::cos(bearing) + 0.5F, radius * std::sin(bearing) + 0.5F};
}

Vector2 Map(const Vector3& normal, UVMode mode) {
  const auto [x, y, z] = normal;
  const float longitude = std::atan2(x, z) / (-2 * Math::Pi);
  switch (mode) {
    case UVMode::Sphere:
      return {longitude, std::asin(Math::Clamp(y, -1.0F, 1.0F)) / Math::Pi + 0.5F};
    case UVMode::Panorama:
      return {longitude, Math::Clamp01(y)};
    case UVMode::PanoramaMirrorDown:
      return {longitude, std::min(std::abs(y), 1.0F)};
    case UVMode::Dome:
      return Azimuthal(x, z, std::max(y, 0.0F));
    case UVMode::DomeMirrorDown:
      return Azimuthal(x, z, std::abs(y));
    case UVMode::DomeDouble: {
      const Vector2 half = Azimuthal(x, z, std::abs(y));
      return {(half.x + (y >= 0 ? 1.0F : 0.0F)) / 2, half.y};
    }
    case UVMode::FishEyeMirrored:
      return Azimuthal(x, y, std::abs(z));
    case UVMode::FishEye360:
      return Azimuthal(x, y, z, 2 * Math::Pi);
  }
  throw Error("Invalid uv mode: {}", static_cast<int>(mode));
}

std::vector<Vector2> CreateUV(const MeshData& mesh, UVMode mode) {
  std::vector<Vector2> uvs;
  uvs.reserve(mesh.normals.size());
  for (const Vector3& normal : mesh.normals) {
    const Vector2 uv = Map(normal, mode);
    uvs.emplace_back(WrapFloat(uv.x), WrapFloat(uv.y));
  }
  return uvs;
}

}  // namespace

Ref<Mesh> Create(const std::string& name, int resolution, UVMode uvMode) {
  if (resolution < 0) Log::Warning("Sphere subdivisions increased to minimum, which is 0.");
  if (resolution > 6) Log::Warning("Sphere subdivisions decreased to maximum, which is 6.");
  const size_t segments = size_t{1} << std::clamp(resolution, 0, 6);

  MeshData data;
  data.vertices.reserve(4 * segments * segments + 2 * segments + 7);
  data.triangles.reserve(24 * segments * segments);
  CreateOctahedron(data, static_cast<int>(segments));
  CreateNormals(data);
  CreateTangents(data);
  FixVertices(data);
  const std::vector<Vector2> uvs = CreateUV(data, uvMode);

  const Ref<Mesh> mesh = Mesh::New();
  mesh->SetName(name + modeNames[static_cast<size_t>(uvMode)]);
  mesh->SetVertices(data.vertices);
  mesh->SetNormals(data.normals);
  mesh->SetTangents(data.tangents);
  mesh->SetUvs(0, uvs);
  mesh->SetTriangles(data.triangles);
  return mesh;
}

bool RaySphereIntersect(const Vector3& rayOrigin, const Vector3& rayDir, float rayLength, const Vector4& spherePosition,
                        float& intersectAmount, float& distanceToSphere) {
  const Vector3 offset = rayOrigin - spherePosition.XYZ();
  const float along = Vector3::Dot(rayDir, offset);
  const float halfChord = std::sqrt(std::max(0.0F, along * along - (offset.SqrMagnitude() - spherePosition.w)));
  distanceToSphere = Math::Clamp(-along - halfChord, 0.0F, rayLength);
  intersectAmount = Math::Clamp(halfChord - along, 0.0F, rayLength) - distanceToSphere;
  return intersectAmount > 0.0001F;
}

}  // namespace Halcyra::KyrnCreatorUlit
