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

/// Consumes the next frame and gives its payload, valid until the buffer's next `Prepare`.
/// Gives nothing while the frame is incomplete, and throws when its length is above the limit.
std::optional<std::string_view> Cut(NetBuffer& buffer);

}  // namespace Halcyra::Frame
