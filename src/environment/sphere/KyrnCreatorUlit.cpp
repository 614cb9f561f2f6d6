/*
 * Builds sky spheres by stacking rings of vertices from the lower pole of an octahedron to the
 * upper one and pushing them onto the unit sphere. `Create` sizes the lists and `CreateInternal`
 * fills them in a fixed order: positions with triangles, normals, tangents, split seams, texture
 * coordinates, then `Apply`. The steps share one `MeshData` and hand on two running positions, `v`
 * for vertices and `t` for triangle entries.
 */
#include "environment/sphere/KyrnCreatorUlit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Indexed by the value of `UVMode`, so the order follows the enum, and the length is the test for
// a valid mode.
constexpr std::array modeNames{"Sphere",         "Panorama",   "PanoramaMirrorDown", "Dome",
                               "DomeMirrorDown", "DomeDouble", "FishEyeMirrored",    "FishEye360"};
/// The four directions from a pole to the equator, in the order the rings run.
constexpr std::array directions{Vector3::Left, Vector3::Back, Vector3::Right, Vector3::Forward};

/// An entry of one of the lists. Scripts call the steps with lists of their own, which may be too short for them.
template <class T, std::integral Index>
T& At(std::vector<T>& list, Index index) {
  if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, list.size())) {
    throw Error("Index {} is outside a list of {} entries", index, list.size());
  }
  return list[static_cast<size_t>(index)];
}

float Progress(int step, int steps) { return Math::Clamp01(static_cast<float>(step) / static_cast<float>(steps)); }

// Exact zeros only: a coordinate of 0 stays 0 when `CreateNormals` scales the position.
bool OnSeam(const Vector3& v) { return v.x == 0 || v.y == 0 || v.z == 0; }

void SetTriangle(KyrnCreatorUlit::MeshData& m, int t, int a, int b, int c) {
  At(m.Triangles, t) = a;
  At(m.Triangles, t + 1) = b;
  At(m.Triangles, t + 2) = c;
}

/// The view along an axis: the angle off it, as a share of `fullAngle`, is the distance from the picture's centre.
Vector2 Azimuthal(float across, float up, float along, float fullAngle = Math::Pi) {
  // Along the axis the radius is 0, the picture's centre. With the default full angle, 90 degrees
  // off gives 0.5: across 1, up 0, along 0 lands on (1, 0.5).
  const float radius = std::atan2(std::sqrt(across * across + up * up), along) / fullAngle;
  const float bearing = std::atan2(up, across);
  return {radius * std::cos(bearing) + 0.5F, radius * std::sin(bearing) + 0.5F};
}

Vector2 Map(const Vector3& normal, UVMode mode) {
  const auto [x, y, z] = normal;
  // Runs from -0.5 to 0.5, and `CreateUV` wraps the negative half: x = 1, z = 0 gives -0.25, which
  // becomes 0.75.
  const float longitude = std::atan2(x, z) / (-2 * Math::Pi);
  switch (mode) {
    case UVMode::Sphere:
      return {longitude, std::asin(Math::Clamp(y, -1.0F, 1.0F)) / Math::Pi + 0.5F};
    case UVMode::Panorama:
      return {longitude, Math::Clamp01(y)};
    case UVMode::PanoramaMirrorDown:
      return {longitude, std::abs(y)};
    case UVMode::Dome:
      return Azimuthal(x, z, std::max(y, 0.0F));
    case UVMode::DomeMirrorDown:
      return Azimuthal(x, z, std::abs(y));
    case UVMode::DomeDouble: {
      const Vector2 half = Azimuthal(x, z, std::abs(y));
      // The upper half takes the right side of the picture, the lower half the left: an x of 0.5
      // becomes 0.75 or 0.25.
      return {y >= 0 ? (half.x + 1) / 2 : half.x / 2, half.y};
    }
    case UVMode::FishEyeMirrored:
      return Azimuthal(x, y, std::abs(z));
    case UVMode::FishEye360:
      return Azimuthal(x, y, z, 2 * Math::Pi);
  }
  throw Error("Invalid uv mode: {}", static_cast<int>(mode));
}

}  // namespace

size_t KyrnCreatorUlit::PositionHash::operator()(const Vector3& position) const {
  // Adding zero turns -0 into +0, which compares equal to it.
  const auto bits = [](float value) { return size_t{std::bit_cast<uint32_t>(value + 0.0F)}; };
  return (bits(position.x) * 73856093) ^ (bits(position.y) * 19349663) ^ (bits(position.z) * 83492791);
}

void KyrnCreatorUlit::MeshData::Apply() const {
  Mesh->SetVertices(Vertices);
  Mesh->SetNormals(Normals);
  Mesh->SetTangents(Tangents);
  Mesh->SetUvs(0, UV);
  Mesh->SetTriangles(Triangles);
  Mesh->RecalculateBounds();
}

// Changes only the list; the mesh gets the new value with the next `Apply`. A negative index turns
// into a huge one, so `at` throws.
void KyrnCreatorUlit::MeshData::ChangeUVX(int index, float x) { UV.at(static_cast<size_t>(index)).x = x; }

Ref<Mesh> KyrnCreatorUlit::Create(const std::string& name, int resolution, UVMode uvMode) {
  if (resolution < 0) Log::Warning("Sphere subdivisions increased to minimum, which is 0.");
  if (resolution > 6) Log::Warning("Sphere subdivisions decreased to maximum, which is 6.");
  const int r = 1 << std::clamp(resolution, 0, 6);
  const auto mode = static_cast<size_t>(uvMode);
  // Refused before the mesh exists, so that a failed call leaves no nameless asset behind.
  if (mode >= modeNames.size()) throw Error("Invalid uv mode: {}", static_cast<int>(uvMode));
  // The counts are exact, since the steps write by index. For r = 2 the rings hold 4 + 5 + 9 + 5 +
  // 4 = 27 vertices, and the 32 triangles take 24 * 4 = 96 entries.
  MeshData m = CreateMesh(name, 4 * (r + 1) * (r + 1) - 6 * r + 3, 24 * r * r, modeNames[mode]);
  CreateInternal(m, r, uvMode);
  return m.Mesh;
}

KyrnCreatorUlit::MeshData KyrnCreatorUlit::CreateMesh(const std::string& name, int verticesCapacity,
                                                      int trianglesCapacity, const std::string& meshNameSuffix) {
  const auto vertices = static_cast<size_t>(std::max(verticesCapacity, 0));
  MeshData m{.Mesh = Mesh::New(),
             .Triangles = std::vector<int>(static_cast<size_t>(std::max(trianglesCapacity, 0))),
             .Vertices = std::vector<Vector3>(vertices),
             .Normals = std::vector<Vector3>(vertices),
             .Tangents = std::vector<Vector4>(vertices),
             .UV = std::vector<Vector2>(vertices)};
  m.Mesh->SetName(name + meshNameSuffix);
  return m;
}

void KyrnCreatorUlit::CreateInternal(MeshData& m, int resolution, UVMode uvMode) {
  const int r = resolution;
  // Each pole is four vertices, one per quarter, so that every quarter can have its own tangent
  // there.
  for (int k = 0; k < 4; ++k) At(m.Vertices, k) = Vector3::Down;
  int v = 4;
  int vBottom = 0;
  int t = 0;
  // Ring i has i segments per quarter and 4 * i + 1 vertices, because its first point is stored
  // again at the end.
  for (int i = 1; i <= r; ++i) {
    const float p = Progress(i, r);
    Vector3 from = Vector3::Lerp(Vector3::Down, Vector3::Forward, p);
    At(m.Vertices, v++) = from;
    for (const Vector3& direction : directions) {
      const Vector3 to = Vector3::Lerp(Vector3::Down, direction, p);
      // The strip comes before its vertices: it needs `v` while that is still the index of the
      // line's first vertex, with `from` at v - 1. The first quarter of ring 1 gives the triangle
      // 0, 4, 5.
      t = CreateLowerStrip(i, v, vBottom, t, m);
      v = CreateVertexLine(from, to, i, v, m);
      vBottom += i == 1 ? 1 : i - 1;
      from = to;
    }
    vBottom = v - 4 * i - 1;
  }
  // The first loop has already made the equator, so this one starts a ring above it and does
  // nothing when r = 1.
  for (int i = r - 1; i >= 1; --i) {
    const float p = Progress(i, r);
    Vector3 from = Vector3::Lerp(Vector3::Up, Vector3::Forward, p);
    At(m.Vertices, v++) = from;
    for (const Vector3& direction : directions) {
      const Vector3 to = Vector3::Lerp(Vector3::Up, direction, p);
      t = CreateUpperStrip(i, v, vBottom, t, m);
      v = CreateVertexLine(from, to, i, v, m);
      vBottom += i + 1;
      from = to;
    }
    vBottom = v - 4 * i - 1;
  }
  for (int k = 0; k < 4; ++k) {
    SetTriangle(m, t, vBottom + k, v + k, vBottom + k + 1);
    t += 3;
    At(m.Vertices, v + k) = Vector3::Up;
  }
  // The order matters: `FixVertices` copies the tangents and leans the normals at the seams, and
  // `CreateUV` reads those leaned normals. Running `CreateNormals` later would straighten them
  // again.
  CreateNormals(m);
  CreateTangents(m);
  FixVertices(m);
  CreateUV(m, uvMode);
  m.Apply();
}

// Writes 2 * steps - 1 triangles: pairs first, then a single one, since the upper line has one
// segment more than the lower.
int KyrnCreatorUlit::CreateLowerStrip(int steps, int vTop, int vBottom, int t, MeshData& m) {
  for (int k = 0; k <= steps - 2; ++k) {
    SetTriangle(m, t, vBottom + k, vTop + k - 1, vTop + k);
    SetTriangle(m, t + 3, vBottom + k, vTop + k, vBottom + k + 1);
    t += 6;
  }
  SetTriangle(m, t, vBottom + steps - 1, vTop + steps - 2, vTop + steps - 1);
  return t + 3;
}

// Here the lower line is the longer one, so the single triangle comes first and 2 * steps + 1 are
// written.
int KyrnCreatorUlit::CreateUpperStrip(int steps, int vTop, int vBottom, int t, MeshData& m) {
  SetTriangle(m, t, vBottom, vTop - 1, vBottom + 1);
  t += 3;
  for (int k = 1; k <= steps; ++k) {
    SetTriangle(m, t, vTop + k - 2, vTop + k - 1, vBottom + k);
    SetTriangle(m, t + 3, vBottom + k, vTop + k - 1, vBottom + k + 1);
    t += 6;
  }
  return t;
}

int KyrnCreatorUlit::CreateVertexLine(const Vector3& from, const Vector3& to, int steps, int v, MeshData& m) {
  for (int k = 1; k <= steps; ++k) At(m.Vertices, v + k - 1) = Vector3::Lerp(from, to, Progress(k, steps));
  return v + steps;
}

void KyrnCreatorUlit::CreateNormals(MeshData& m) {
  for (size_t i = 0; i < m.Vertices.size(); ++i) {
    m.Vertices[i] = m.Vertices[i].Normalized();
    At(m.Normals, i) = m.Vertices[i];
  }
}

void KyrnCreatorUlit::CreateTangents(MeshData& m) {
  for (size_t i = 0; i < m.Vertices.size(); ++i) {
    const Vector3& vertex = m.Vertices[i];
    const float h = std::sqrt(vertex.x * vertex.x + vertex.z * vertex.z);
    // Points the way the longitude in `Map` grows: at (0, 0, 1) it is (-1, 0, 0). The test avoids
    // dividing by 0 at the poles.
    At(m.Tangents, i) = h > 1e-5F ? Vector4(-vertex.z / h, 0, vertex.x / h, -1) : Vector4(0, 0, 0, -1);
  }
  if (m.Tangents.size() < 8) return;
  constexpr float half = 0.70710677F;
  constexpr std::array<Vector4, 4> atPoles{
      {{-half, 0, -half, -1}, {half, 0, -half, -1}, {half, 0, half, -1}, {-half, 0, half, -1}}};
  // The lower pole fills the first four entries and the upper pole the last four, which holds only
  // until `FixVertices` appends. The first value is what the formula gives at x = -half, z = half.
  std::ranges::copy(atPoles, m.Tangents.begin());
  std::ranges::copy(atPoles, m.Tangents.end() - 4);
}

void KyrnCreatorUlit::FixVertices(MeshData& m) {
  TriangleList triangleList;
  int counter = 0;
  for (size_t index = 0; index + 2 < m.Triangles.size(); index += 3) {
    SharedTriangle t{.Index = static_cast<int>(index),
                     .A = m.Triangles[index],
                     .B = m.Triangles[index + 1],
                     .C = m.Triangles[index + 2]};
    AddTriangleIfNeeded(triangleList, At(m.Vertices, t.A), t, t.AShared, counter);
    AddTriangleIfNeeded(triangleList, At(m.Vertices, t.B), t, t.BShared, counter);
    AddTriangleIfNeeded(triangleList, At(m.Vertices, t.C), t, t.CShared, counter);
  }
  for (const auto& [point, triangles] : triangleList) FixTriangle(point, triangles, m);
}

void KyrnCreatorUlit::AddTriangleIfNeeded(TriangleList& triangleList, const Vector3& v, SharedTriangle& t,
                                          bool& shareVar, int& counter) {
  if (!OnSeam(v)) return;
  // Raised before the copy is made; otherwise the record would not show this corner and
  // `FixTriangle` would leave it alone.
  shareVar = true;
  triangleList[v].push_back(t);
  ++counter;
}

void KyrnCreatorUlit::FixTriangle(const Vector3& /*point*/, const std::vector<SharedTriangle>& triangleList,
                                  MeshData& m) {
  // Splitting appends to the lists, so every position is read by index, never kept by reference.
  for (const SharedTriangle& t : triangleList) {
    const Vector3 a = At(m.Vertices, t.A);
    const Vector3 b = At(m.Vertices, t.B);
    const Vector3 c = At(m.Vertices, t.C);
    if (t.AShared) FixTriangle(a, b, c, t.Index, m);
    if (t.BShared) FixTriangle(b, a, c, t.Index + 1, m);
    if (t.CShared) FixTriangle(c, a, b, t.Index + 2, m);
  }
}

void KyrnCreatorUlit::FixTriangle(const Vector3& vertice, const Vector3& p1, const Vector3& p2, int triangleIndex,
                                  MeshData& m) {
  const Vector3 inwards = ((p1 - vertice) + (p2 - vertice)) / 2;
  // Only the normal leans, so the surface keeps its shape. Where x is 0 and z is near 1, x becomes
  // 0.0001 or -0.0001, and the wrapped longitude lands just under 1 or just above 0.
  Vector3 normal = vertice;
  for (int axis = 0; axis < 3; ++axis) {
    if (inwards[axis] > 0) normal[axis] += 0.0001F;
    if (inwards[axis] < 0) normal[axis] -= 0.0001F;
  }
  // This reference survives the appends, which leave `Triangles` alone. The tangent is read first
  // because the new index has no entry yet.
  int& corner = At(m.Triangles, triangleIndex);
  const Vector4 tangent = At(m.Tangents, corner);
  corner = static_cast<int>(m.Vertices.size());
  m.Vertices.push_back(vertice);
  m.Normals.push_back(normal);
  m.Tangents.push_back(tangent);
  m.UV.emplace_back();
}

void KyrnCreatorUlit::CreateUV(MeshData& m, UVMode uvMode) {
  // Checked before the loop, so that an unknown mode is refused for an empty mesh too.
  if (static_cast<size_t>(uvMode) >= modeNames.size()) {
    throw Error("Invalid uv mode: {}", static_cast<int>(uvMode));
  }
  for (size_t i = 0; i < m.Normals.size(); ++i) {
    const Vector2 uv = Map(m.Normals[i], uvMode);
    At(m.UV, i) = {WrapFloat(uv.x), WrapFloat(uv.y)};
  }
}

bool KyrnCreatorUlit::RaySphereIntersect(const Vector3& rayOrigin, const Vector3& rayDir, float rayLength,
                                         const Vector4& spherePosition, float& intersectAmount,
                                         float& distanceToSphere) {
  const Vector3 offset = rayOrigin - spherePosition.XYZ();
  const float along = Vector3::Dot(rayDir, offset);
  // On a miss the difference is negative; using 0 makes entry and exit coincide. From 3 units
  // before the centre of a sphere of radius 1, `along` is -3 and the half chord 1: entry at 2,
  // exit at 4.
  const float halfChord = std::sqrt(std::max(0.0F, along * along - (offset.SqrMagnitude() - spherePosition.w)));
  // A ray that starts inside enters at 0. A sphere behind the ray or wholly past its end gets
  // equal entry and exit, so no hit.
  distanceToSphere = Math::Clamp(-along - halfChord, 0.0F, rayLength);
  intersectAmount = Math::Clamp(halfChord - along, 0.0F, rayLength) - distanceToSphere;
  return intersectAmount > 0.0001F;
}

void KyrnCreatorUlit::MeshData::Describe(TypeBuilder<MeshData>& type) {
  type.PublicField("Mesh", &MeshData::Mesh)
      .PublicField("Triangles", &MeshData::Triangles)
      .PublicField("Vertices", &MeshData::Vertices)
      .PublicField("Normals", &MeshData::Normals)
      .PublicField("Tangents", &MeshData::Tangents)
      .PublicField("UV", &MeshData::UV)
      .Method("Apply", &MeshData::Apply)
      .Method("ChangeUVX", &MeshData::ChangeUVX)
      .Alias("KyrnCreatorUlit.MeshData");
}

void KyrnCreatorUlit::Describe(TypeBuilder<KyrnCreatorUlit>& type) {
  type.Static("Create", &KyrnCreatorUlit::Create)
      .Static("CreateMesh", &KyrnCreatorUlit::CreateMesh)
      .Static("CreateInternal", &KyrnCreatorUlit::CreateInternal)
      .Static("CreateNormals", &KyrnCreatorUlit::CreateNormals)
      .Static("CreateTangents", &KyrnCreatorUlit::CreateTangents)
      .Static("FixVertices", &KyrnCreatorUlit::FixVertices)
      .Static("CreateUV", &KyrnCreatorUlit::CreateUV)
      .Static("WrapFloat", [](float v) { return WrapFloat(v); })
      .Static("RaySphereIntersect",
              [](const Vector3& rayOrigin, const Vector3& rayDir, float rayLength, const Vector4& spherePosition) {
                // The two reference parameters come back as results after the hit. The distance is
                // set even on a miss, so check the hit first.
                float intersectAmount = 0;
                float distanceToSphere = 0;
                const bool hit =
                    RaySphereIntersect(rayOrigin, rayDir, rayLength, spherePosition, intersectAmount, distanceToSphere);
                return std::tuple{hit, intersectAmount, distanceToSphere};
              });
}

}  // namespace Halcyra
