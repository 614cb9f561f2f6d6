#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <numeric>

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

/// Moves the entries into `sorted` in the order of one byte of their keys, keeping the order of those that tie.
void SortByByte(std::span<const DrawList::Entry> entries, std::span<DrawList::Entry> sorted, size_t word, int shift) {
  std::array<uint32_t, 256> places{};
  for (const DrawList::Entry& entry : entries) ++places[entry.key[word] >> shift & 0xFF];
  std::exclusive_scan(places.begin(), places.end(), places.begin(), 0U);
  for (const DrawList::Entry& entry : entries) sorted[places[entry.key[word] >> shift & 0xFF]++] = entry;
}

/// A long list takes a radix sort over the few bytes in which its keys differ, whose cost grows only with its length.
void SortEntries(std::vector<DrawList::Entry>& entries, std::vector<DrawList::Entry>& space) {
  constexpr size_t shortList = 64;
  if (entries.size() <= shortList) {
    std::sort(entries.begin(), entries.end());
    return;
  }

  if (space.size() < entries.size()) space.resize(entries.size());
  std::span<DrawList::Entry> from = entries;
  std::span<DrawList::Entry> to = std::span(space).first(entries.size());
  for (size_t word = entries.front().key.size(); word-- > 0;) {
    uint32_t differences = 0;
    for (const DrawList::Entry& entry : from) differences |= entry.key[word] ^ from.front().key[word];
    for (int shift = 0; shift < 32; shift += 8) {
      if ((differences >> shift & 0xFF) == 0) continue;
      SortByByte(from, to, word, shift);
      std::swap(from, to);
    }
  }
  if (from.data() != entries.data()) std::ranges::copy(from, entries.begin());
}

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
  const uint32_t order = SortBits(item.sortingOrder);
  const uint32_t distance = SortBits(view->DistanceTo(item.bounds.center));
  const auto index = static_cast<uint32_t>(items.size());

  if (queue > RenderQueues::LastOpaque) {
    transparent.push_back({{order, SortBits(queue), ~distance, SortBits(item.owner)}, index});
  } else if (item.custom) {
    opaque.push_back({{order, SortBits(queue), 0, SortBits(item.owner)}, index});
  } else {
    // Ranges of one mesh go in index order, so that neighbours join; whole meshes go near to far, to spare pixels.
    const uint32_t detail = call.indexCount >= 0 ? call.firstIndex : distance;
    const uint32_t material = SortBits(call.material->InstanceId());
    opaque.push_back({{order, SortBits(queue), material, SortBits(call.mesh->InstanceId()), detail}, index});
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
  SortEntries(opaque, sortSpace);
  SortEntries(transparent, sortSpace);
}

}  // namespace Vell
