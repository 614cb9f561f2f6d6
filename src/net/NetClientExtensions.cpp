#include "net/NetClientExtensions.h"

#include <cstring>
#include <random>

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr size_t keyLength = NetClientExtensions::ECNRYPT_KEY_LEN;

struct Cipher : Singleton<Cipher> {
  bool IsInForce() const { return isNeedEncryptMsg && !encryptKey.empty(); }

  bool isNeedEncryptMsg = false;
  std::string encryptKey;
};

std::string MakeKey() {
  std::mt19937 generator(std::random_device{}());
  std::uniform_int_distribution byte(0, 254);  // The server expects no 255.
  std::string key(keyLength, '\0');
  for (char& each : key) each = static_cast<char>(byte(generator));
  return key;
}

/// A script's string cannot change, so scripts get the result back. Only the first `dataLen` bytes are changed.
template <void (*Change)(std::span<char>)>
std::string Changed(NetClient&, std::string data, int dataLen) {
  if (dataLen < 0 || static_cast<size_t>(dataLen) > data.size()) {
    throw Error("dataLen is {}, but the data has {} bytes.", dataLen, data.size());
  }
  Change(std::span(data).first(dataLen));
  return data;
}

}  // namespace

Listener NetClientExtensions::ListenMessage(NetClient& client, const ReceiveMessageDelegate& listener) {
  // Each listener deciphers its own copy, and so the others see the bytes as received.
  return client.ReceiveEvent().Add([listener, copy = std::string()](std::string_view message, uint32_t) mutable {
    if (!Cipher::Instance().IsInForce()) return listener(message);
    copy = message;
    DecryptMsg(copy);
    listener(copy);
  });
}

void NetClientExtensions::UnlistenMessage(NetClient&, Listener handle) { handle.Remove(); }

NetClient::DisconnectDelegate NetClientExtensions::ListenDisconnect(NetClient& client,
                                                                    const NetClient::DisconnectDelegate& listener) {
  client.DisconnectEvent().Add(listener);
  return listener;
}

void NetClientExtensions::UnlistenDisconnect(NetClient& client, const NetClient::DisconnectDelegate& handle) {
  client.DisconnectEvent().Remove(handle);
}

void NetClientExtensions::SetIsNeedEncryptMsg(bool on) { Cipher::Instance().isNeedEncryptMsg = on; }

void NetClientExtensions::TrySendEncryptKeyToServer(NetClient& client) {
  Cipher& cipher = Cipher::Instance();
  if (!cipher.isNeedEncryptMsg) return;
  if (cipher.encryptKey.empty()) cipher.encryptKey = MakeKey();
  client.SendMsg("\xFF\xFF\xFF\xFF" + cipher.encryptKey);
}

void NetClientExtensions::ClearEncryptKey() { Cipher::Instance().encryptKey.clear(); }

void NetClientExtensions::TrySendEncryptMsg(NetClient& client, std::string_view data) {
  std::string payload(data);
  if (Cipher::Instance().IsInForce()) EncryptMsg(payload);
  client.SendMsg(payload);
}

void NetClientExtensions::EncryptMsg(std::span<char> data) {
  const std::string& key = Cipher::Instance().encryptKey;
  if (key.empty()) throw Error("There is no message key: TrySendEncryptKeyToServer makes one.");

  // A word at a time, which never straddles the key's end.
  size_t index = 0;
  for (uint64_t word, mask; index + sizeof word <= data.size(); index += sizeof word) {
    std::memcpy(&word, &data[index], sizeof word);
    std::memcpy(&mask, &key[index % keyLength], sizeof mask);
    word ^= mask;
    std::memcpy(&data[index], &word, sizeof word);
  }
  for (; index < data.size(); ++index) data[index] ^= key[index % keyLength];
}

void NetClientExtensions::TryDecryptMsg(std::span<char> data) {
  if (Cipher::Instance().IsInForce()) DecryptMsg(data);
}

void NetClientExtensions::Describe(TypeBuilder<NetClientExtensions>& type) {
  type.Constant("ECNRYPT_KEY_LEN", ECNRYPT_KEY_LEN);
  TypeBuilder<NetClient>()
      .Method("ListenMessage", &ListenMessage)
      .Method("UnlistenMessage",
              [](NetClient& client, std::optional<Listener> handle) {
                UnlistenMessage(client, handle.value_or(Listener()));
              })
      .Method("ListenDisconnect", &ListenDisconnect)
      .Method("UnlistenDisconnect", &UnlistenDisconnect)
      .Method("SetIsNeedEncryptMsg", [](NetClient&, bool on) { SetIsNeedEncryptMsg(on); })
      .Method("TrySendEncryptKeyToServer", &TrySendEncryptKeyToServer)
      .Method("ClearEncryptKey", [](NetClient&) { ClearEncryptKey(); })
      .Method("TrySendEncryptMsg", &TrySendEncryptMsg)
      .Method("EncryptMsg", &Changed<EncryptMsg>)
      .Method("DecryptMsg", &Changed<DecryptMsg>)
      .Method("TryDecryptMsg", [](NetClient& client, std::string data, int dataLen) {
        return Changed<TryDecryptMsg>(client, std::move(data), std::max(dataLen, 0));
      });
}

}  // namespace Halcyra
