/*
 * Times two physics loads: rays cast down on a mesh of hills, and whole frames over boxes that
 * nobody moves. Both build their scene, step the engine a few frames so that set-up is not timed,
 * and then count allocations around the timed loop alone. The ray benchmark also checks its hits,
 * so that a broken ground ends in an error and not in a flattering time.
 */
#include <array>
#include <cmath>

#include "engine/graphics/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

using namespace Vell;

namespace {

constexpr float groundSize = 200;

/// Rolling hills of about that many triangles.
void AddGround(int64_t triangles) {
  // A square cell has two triangles, so the count is rounded to whole cells: 500 gives sqrt(250) =
  // 15.8, so 16 cells a side and 512 triangles.
  const int cells = Math::RoundToInt(std::sqrt(static_cast<double>(triangles) / 2));
  const int row = cells + 1;
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const Vector2 at =
          Vector2(static_cast<float>(x), static_cast<float>(z)) * (groundSize / static_cast<float>(cells));
      vertices.emplace_back(at.x, 3 * std::sin(at.x / 9) * std::cos(at.y / 7), at.y);
      // Vertices are added row by row, so this is the index of the one just added. The last row
      // and column only close the cells before them and start none.
      const int corner = z * row + x;
      if (x < cells && z < cells) {
        indices.insert(indices.end(), {corner, corner + row, corner + row + 1, corner, corner + row + 1, corner + 1});
      }
    }
  }
  const auto mesh = Mesh::New();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(indices);
  Create<GameObject>("Ground")->AddComponent<MeshCollider>().SetSharedMesh(mesh);
}

/// One frame's height probes for 200 scattered actors, by the ground's triangles.
void GroundRays200(benchmark::State& state) {
  Bench::BenchEngine engine;
  AddGround(state.range(0));
  engine.Step(2);
  std::array<RaycastHit, 8> hits;
  const Bench::AllocationCounter allocations;
  for ([[maybe_unused]] auto iteration : state) {
    for (int actor = 0; actor < 200; ++actor) {
      // x runs from 0.3 to about 197.3 and z from 0.6 to 198.6, inside the 200 unit ground. As 73
      // and 199 share no factor, z jumps about and repeats only for the last actor.
      const Vector3 above(static_cast<float>(actor) * 0.99F + 0.3F, 10000, static_cast<float>(actor * 73 % 199) + 0.6F);
      if (Physics::RaycastInto({above, Vector3::Down}, hits) != 1)
        return state.SkipWithError("A ray missed the ground");
    }
  }
  allocations.Report(state);
}
BENCHMARK(GroundRays200)->Arg(500)->Arg(50000)->Unit(benchmark::kMicrosecond);

/// A whole frame, by the number of colliders that stand still.
void FrameOfUnmovedColliders(benchmark::State& state) {
  Bench::BenchEngine engine;
  for (int index = 0; index < state.range(0); ++index) {
    const auto box = Create<GameObject>("Box");
    box->GetTransform().SetPosition({static_cast<float>(index) * 2, 0, 0});
    box->AddComponent<BoxCollider>();
  }
  engine.Step(4);
  const Bench::AllocationCounter allocations;
  for ([[maybe_unused]] auto iteration : state) engine.Step();
  allocations.Report(state);
}
BENCHMARK(FrameOfUnmovedColliders)->Arg(1)->Arg(10000);

}  // namespace
