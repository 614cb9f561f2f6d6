/*
 * Speaks a protocol of length-prefixed frames over a Connection, with a cipher that starts once
 * the client has sent a key. GameServer::Serve runs one session per connection: it receives, logs
 * and handles payloads in turn, then calls the parting function if there is one. Receive takes key
 * frames out of the stream, so handlers do not see them.
 */
#include "server/GameServer.h"

namespace Loopback {
namespace {

constexpr size_t HeaderSize = 4;
constexpr size_t LargestPayload = 64 << 20;
constexpr size_t KeySize = 256;
constexpr std::string_view KeyMarker = "\xFF\xFF\xFF\xFF";

}  // namespace

std::string Frame(std::string_view payload) {
  std::string frame;
  // The lowest byte goes first: 300 bytes give 2C 01 00 00.
  for (size_t index = 0; index < HeaderSize; ++index) frame += static_cast<char>(payload.size() >> 8 * index);
  frame += payload;
  return frame;
}

std::optional<std::string> GameSession::Receive() {
  while (const auto header = connection.Read(HeaderSize)) {
    size_t length = 0;
    for (size_t index = HeaderSize; index-- > 0;) length = length << 8 | static_cast<unsigned char>((*header)[index]);
    if (length > LargestPayload) break;

    auto payload = connection.Read(length);
    if (!payload) break;
    // A key frame has exactly 4 + 256 = 260 bytes and starts with the marker. It is read as it
    // came, even when an earlier key is set, and replaces that key.
    if (length != KeyMarker.size() + KeySize || !payload->starts_with(KeyMarker)) return Cipher(std::move(*payload));
    const std::scoped_lock lock(mutex);
    key = payload->substr(KeyMarker.size());
  }
  return std::nullopt;
}

bool GameSession::Send(std::string payload) {
  // The lock covers both steps, so that frames from two threads do not mix.
  const std::scoped_lock lock(mutex);
  return connection.Write(Frame(Cipher(std::move(payload))));
}

std::string GameSession::Key() const {
  const std::scoped_lock lock(mutex);
  return key;
}

// Called with the lock held, or on the receiving thread, the only one that sets the key.
std::string GameSession::Cipher(std::string payload) const {
  if (key.empty()) return payload;
  // XOR serves both directions. The key starts over with each payload and repeats after 256 bytes:
  // byte 256 meets key[0] again.
  for (size_t index = 0; index < payload.size(); ++index) payload[index] ^= key[index % KeySize];
  return payload;
}

GameServer::GameServer(Handler handler, int port, Parting parting)
    : handler(std::move(handler)),
      parting(std::move(parting)),
      server([this](Connection& connection) { Serve(connection); }, port) {}

void GameServer::Serve(Connection& connection) {
  GameSession session(connection);
  while (const auto payload = session.Receive()) {
    // Logged first, so a payload is in Messages() by the time its handler runs.
    messages.Add(*payload);
    handler(session, *payload);
  }
  if (parting) parting(session);
}

}  // namespace Loopback
