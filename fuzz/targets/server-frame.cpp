// The game server's byte stream, as the client's link takes it in: chunks of any size into the receive buffer, and
// the frames cut from it. Every payload must be the one that the stream holds at that place, and a length above the
// limit must be refused before any room is made for it.
#include <algorithm>

#include "engine/base/Error.h"
#include "fuzz/Fuzz.h"
#include "net/Frame.h"
#include "net/NetBuffer.h"

using namespace Halcyra;

namespace {

/// The payloads of a whole stream, read in one piece: what the buffer must give, chunk by chunk.
std::vector<std::string_view> Expected(std::string_view stream, bool& refused) {
  std::vector<std::string_view> payloads;
  refused = false;
  while (stream.size() >= Frame::headerSize) {
    uint64_t length = 0;
    for (size_t index = 0; index < Frame::headerSize; ++index)
      length |= uint64_t{static_cast<uint8_t>(stream[index])} << 8 * index;
    if (length > Frame::maxPayloadSize) {
      refused = true;
      break;
    }
    if (stream.size() < Frame::headerSize + length) break;
    payloads.push_back(stream.substr(Frame::headerSize, length));
    stream.remove_prefix(Frame::headerSize + length);
  }
  return payloads;
}

}  // namespace

std::vector<std::string> Fuzz::Seeds() {
  // What the sample's server says and the key frame of the payload cipher, read in small chunks and in whole ones.
  std::vector<std::string> seeds;
  for (const std::string_view choices : {std::string_view("\x03\x00", 2), std::string_view("\x3F\xFF")}) {
    std::string frames;
    std::string frame;
    for (const std::string_view payload : {std::string_view(R"({"cmd":"login","ok":true,"name":"hero"})"),
                                           std::string_view(R"({"cmd":"chat","text":"[smile]"})"),
                                           std::string_view("\xFF\xFF\xFF\xFF"), std::string_view("")}) {
      Frame::Write(frame, payload);
      frames += frame;
    }
    seeds.push_back(std::string(choices) + frames);
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Input input(data, size);
  // The read length and the rhythm of the chunks come first, as the socket's reads would.
  const size_t readLength = 1 + input.Byte() % 64;
  const uint8_t rhythm = input.Byte();
  const std::string_view stream = input.Rest();

  bool refused = false;
  const std::vector<std::string_view> expected = Expected(stream, refused);
  std::vector<std::string> received;

  NetBuffer buffer(2 * readLength);
  size_t offset = 0;
  bool thrown = false;
  for (int chunk = 0; offset < stream.size() && !thrown; ++chunk) {
    const bool whole = ((rhythm >> (chunk % 8)) & 1) != 0;
    const size_t length = std::min(stream.size() - offset, whole ? readLength : 1 + chunk % readLength);
    const std::span<char> room = buffer.Prepare(readLength);
    Fuzz::Require(room.size() == readLength, "the room asked for");
    std::copy_n(stream.data() + offset, length, room.begin());
    offset += length;
    Fuzz::Require(buffer.Submit(length), "a chunk within its room");
    try {
      while (const auto payload = Frame::Cut(buffer)) {
        received.emplace_back(*payload);
      }
    } catch (const Vell::Error&) {
      thrown = true;
    }
  }

  Fuzz::Require(thrown == refused, "a length above the limit, and only such a length, is refused");
  Fuzz::Require(received.size() == expected.size(), "as many payloads as the stream holds");
  for (size_t index = 0; index < received.size(); ++index)
    Fuzz::Require(received[index] == expected[index], "each payload as sent");
  return 0;
}
