#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/NetBuffer.h"

/// The wire format: a payload behind its length, which is four bytes, little-endian.
namespace Halcyra::Frame {

inline constexpr size_t headerSize = 4;

/// The longest payload that is accepted from the server.
inline constexpr size_t maxPayloadSize = 64 << 20;

/// Replaces the string's bytes by the frame of a payload, keeping its storage.
void Write(std::string& frame, std::string_view payload);

[[noreturn]] void ThrowAboveLimit(uint64_t length);

/// Consumes the next frame and gives its payload, valid until the buffer's next `Prepare`.
/// Gives nothing while the frame is incomplete, and throws when its length is above the limit.
/// Inline, as it runs for every frame.
inline std::optional<std::string_view> Cut(NetBuffer& buffer) {
  static_assert(headerSize == 4);
  const std::string_view bytes = buffer.Payload();
  if (bytes.size() < headerSize) return std::nullopt;

  const auto byte = [&](size_t index) { return uint64_t{static_cast<uint8_t>(bytes[index])} << 8 * index; };
  const uint64_t length = byte(0) | byte(1) | byte(2) | byte(3);
  if (length > maxPayloadSize) ThrowAboveLimit(length);
  if (bytes.size() < headerSize + length) {
    buffer.Expect(headerSize + length);
    return std::nullopt;
  }

  buffer.Consume(headerSize + length);
  return bytes.substr(headerSize, length);
}

}  // namespace Halcyra::Frame
