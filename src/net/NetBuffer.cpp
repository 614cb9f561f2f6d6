#include "net/NetBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Halcyra {

NetBuffer::NetBuffer(size_t capacity) : buffer(std::make_unique_for_overwrite<char[]>(capacity)), capacity(capacity) {}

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
    auto grown = std::make_unique_for_overwrite<char[]>(larger);
    std::memcpy(grown.get(), unconsumed.data(), unconsumed.size());
    buffer = std::move(grown);
    capacity = larger;
  }
  readPos = 0;
  writePos = unconsumed.size();
}

}  // namespace Halcyra
