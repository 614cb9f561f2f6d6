/*
 * Puts a payload behind its four length bytes, and throws the error for a length that `Cut`
 * refuses.
 */
#include "net/Frame.h"

#include "engine/base/Error.h"

namespace Halcyra::Frame {

void Write(std::string& frame, std::string_view payload) {
  if (payload.size() > UINT32_MAX) throw Vell::Error("A payload of {} bytes does not fit a frame.", payload.size());
  frame.clear();
  // Lowest byte first: a payload of 300 bytes starts with 2C 01 00 00.
  for (size_t index = 0; index < headerSize; ++index) frame += static_cast<char>(payload.size() >> 8 * index);
  frame += payload;
}

void ThrowAboveLimit(uint64_t length) {
  throw Vell::Error("a frame of {} bytes is above the limit of {}", length, maxPayloadSize);
}

}  // namespace Halcyra::Frame
