#include "net/Frame.h"

#include "engine/base/Error.h"

namespace Halcyra::Frame {

void Write(std::string& frame, std::string_view payload) {
  if (payload.size() > UINT32_MAX) throw Vell::Error("A payload of {} bytes does not fit a frame.", payload.size());
  frame.clear();
  for (size_t index = 0; index < headerSize; ++index) frame += static_cast<char>(payload.size() >> 8 * index);
  frame += payload;
}

std::optional<std::string_view> Cut(NetBuffer& buffer) {
  const std::string_view bytes = buffer.Payload();
  if (bytes.size() < headerSize) return std::nullopt;

  uint64_t length = 0;
  for (size_t index = 0; index < headerSize; ++index)
    length |= uint64_t{static_cast<uint8_t>(bytes[index])} << 8 * index;
  if (length > maxPayloadSize)
    throw Vell::Error("a frame of {} bytes is above the limit of {}", length, maxPayloadSize);
  if (bytes.size() < headerSize + length) {
    buffer.Expect(headerSize + length);
    return std::nullopt;
  }

  buffer.Consume(headerSize + length);
  return bytes.substr(headerSize, length);
}

}  // namespace Halcyra::Frame
