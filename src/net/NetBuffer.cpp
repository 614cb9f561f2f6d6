#include "net/NetBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Halcyra {

namespace {

/// From this size on a block is mapped on its own. A fresh mapping of small pages costs a fault for every 4 KiB that
/// is first written, which makes the first 64 MiB frame cost several times copying it; huge pages take that to a
/// fault for every 2 MiB.
constexpr size_t hugePageSize = 2 << 20;

}  // namespace

void NetBuffer::Release::operator()(char* block) const {
#if defined(__linux__)
  if (mappedSize > 0) {
    munmap(block, mappedSize);
    return;
  }
#endif
  delete[] block;
}

NetBuffer::Block NetBuffer::Allocate(size_t size) {
#if defined(__linux__)
  if (size >= hugePageSize) {
    // Maps a huge page more than it needs, and trims both ends to whole huge pages.
    const size_t rounded = (size + hugePageSize - 1) / hugePageSize * hugePageSize;
    void* mapped = mmap(nullptr, rounded + hugePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + hugePageSize - 1) / hugePageSize * hugePageSize;
    if (aligned > start) munmap(mapped, aligned - start);
    if (const size_t tail = hugePageSize - (aligned - start); tail > 0) {
      munmap(reinterpret_cast<void*>(aligned + rounded), tail);
    }
    // Without huge pages, as on kernels that lack them, the block still works with small ones.
    madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);
    return Block(reinterpret_cast<char*>(aligned), Release{rounded});
  }
#endif
  return Block(new char[size], Release{});
}

NetBuffer::NetBuffer(size_t capacity) : buffer(Allocate(capacity)), capacity(capacity) {}

std::span<char> NetBuffer::Prepare(size_t length) {
  if (capacity - writePos < length) Reserve(std::max(Payload().size(), std::exchange(expected, 0)) + length);
  return {buffer.get() + writePos, length};
}

bool NetBuffer::Submit(size_t length) {
  const bool fits = length <= capacity - writePos;
  writePos = fits ? writePos + length : capacity;
  return fits;
}

void NetBuffer::Reserve(size_t needed) {
  const std::string_view unconsumed = Payload();
  if (needed <= capacity) {
    std::memmove(buffer.get(), unconsumed.data(), unconsumed.size());
  } else {
    const size_t larger = std::max(needed, 2 * capacity);
    Block grown = Allocate(larger);
    std::memcpy(grown.get(), unconsumed.data(), unconsumed.size());
    buffer = std::move(grown);
    capacity = larger;
  }
  readPos = 0;
  writePos = unconsumed.size();
}

}  // namespace Halcyra
