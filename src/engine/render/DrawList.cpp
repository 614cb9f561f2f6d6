#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderState.h"

namespace Vell {
namespace {

constexpr uint32_t signBit = 1U << 31;

// Unsigned numbers that sort as the given ones do. A NaN gets a place too, so the order stays strict.
uint32_t SortBits(int value) { return static_cast<uint32_t>(value) ^ signBit; }
uint32_t SortBits(float value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  return (bits & signBit) != 0 ? ~bits : bits | signBit;
}

uint64_t Join(uint32_t high, uint32_t low) { return uint64_t{high} << 32 | low; }

}  // namespace

void DrawList::Begin(const CameraView& cameraView) {
  view = &cameraView;
  items.clear();
  opaque.clear();
  transparent.clear();
  matricesUsed = 0;
}

void DrawList::Add(const DrawItem& item) {
  const DrawCall& call = item.call;
  if (!item.custom && !(call.mesh && call.material)) return;

  int queue = item.queue;
  if (queue < 0) queue = call.material ? call.material->RenderQueue() : RenderQueues::Transparent;
  const uint64_t rank = Join(SortBits(item.sortingOrder), SortBits(queue));
  const uint32_t distance = SortBits(view->DistanceTo(item.bounds.center));
  const auto index = static_cast<uint32_t>(items.size());

  if (queue > RenderQueues::LastOpaque) {
    transparent.push_back({rank, Join(~distance, SortBits(item.owner)), 0, index});
  } else if (item.custom) {
    opaque.push_back({rank, 0, SortBits(item.owner), index});
  } else {
    // Ranges of one mesh go in index order, so that neighbours join; whole meshes go near to far, to spare pixels.
    const uint32_t detail = call.indexCount >= 0 ? call.firstIndex : distance;
    opaque.push_back({rank, Join(call.material->InstanceId(), call.mesh->InstanceId()), detail, index});
  }
  items.push_back(item);
  items.back().queue = queue;
}

std::span<Matrix4x4> DrawList::AllocateMatrices(size_t count) {
  if (matricesUsed == matrices.size()) matrices.emplace_back();
  std::vector<Matrix4x4>& block = matrices[matricesUsed++];
  if (block.size() < count) block.resize(count);
  return {block.data(), count};
}

void DrawList::Sort() {
  std::sort(opaque.begin(), opaque.end());
  std::sort(transparent.begin(), transparent.end());
}

}  // namespace Vell
