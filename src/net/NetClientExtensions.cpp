#include "net/NetClientExtensions.h"

#include <cstring>
#include <random>

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/binding/Reference.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr size_t keyLength = NetClientExtensions::ECNRYPT_KEY_LEN;

struct Cipher : Singleton<Cipher> {
  bool IsInForce() const { return isNeedEncryptMg && !encryptKey.empty(); }

  /// Writes the source XORed with the key to a target of the same size, which may be the source itself.
  void Apply(std::string_view source, char* target) const {
    const char* key = encryptKey.data();
    size_t index = 0;
    // In blocks of two vector registers, which never straddle the key's end.
    static_assert(keyLength % 32 == 0);
    for (char block[32]; index + sizeof block <= source.size(); index += sizeof block) {
      const char* mask = key + index % keyLength;
      for (size_t place = 0; place < sizeof block; ++place) block[place] = source[index + place] ^ mask[place];
      std::memcpy(target + index, block, sizeof block);
    }
    for (; index < source.size(); ++index) target[index] = source[index] ^ key[index % keyLength];
  }

  bool isNeedEncryptMg = false;
  std::string encryptKey;
};

std::string MakeKey() {
  std::mt19937 generator(std::random_device{}());
  std::uniform_int_distribution byte(0, 254);  // The server expects no 255.
  std::string key(keyLength, '\0');
  for (char& each : key) each = static_cast<char>(byte(generator));
  return key;
}

/// The script's string with the cipher applied to its first `dataLen` bytes, given back because a script's string
/// cannot change. Throws when there is no key, or when `dataLen` lies outside the string.
template <void (*Change)(std::span<char>)>
std::string Changed(NetClient&, std::string data, int dataLen) {
  if (dataLen < 0 || static_cast<size_t>(dataLen) > data.size()) {
    throw Error("dataLen is {}, but the data has {} bytes.", dataLen, data.size());
  }
  Change(std::span(data).first(dataLen));
  return data;
}

using ReceiveEvent = Event<std::string_view, uint32_t>;

/// Hands each payload to one listener, deciphered into a copy of its own so that the other listeners see the bytes as
/// received. A script's function is reached straight, not through its delegate nor through a virtual call.
class MessageListener final : public ReceiveEvent::Handler::Target {
 public:
  explicit MessageListener(std::shared_ptr<NetClientExtensions::ReceiveMessageDelegate::Target> target)
      : target(std::move(target)), script(dynamic_cast<const Qelua::Reference*>(this->target->Script())) {}

  void Call(std::string_view message, uint32_t) override {
    const Cipher& cipher = Cipher::Instance();
    if (cipher.IsInForce()) {
      if (copy.size() < message.size()) copy.resize(message.size());
      cipher.Apply(message, copy.data());
      message = {copy.data(), message.size()};
    }
    script ? script->CallWithText(message) : target->Call(message);
  }

  /// Once a script's state has gone, the event lets this go.
  bool IsAlive() const override { return script ? script->IsAlive() : target->IsAlive(); }

 private:
  std::shared_ptr<NetClientExtensions::ReceiveMessageDelegate::Target> target;
  const Qelua::Reference* script;  ///< Kept by the target.
  std::string copy;
};

}  // namespace

Listener NetClientExtensions::ListenMessage(NetClient& client, const ReceiveMessageDelegate& listener) {
  if (!listener) throw Error("The message listener is missing.");
  return client.ReceiveEvent().Add(ReceiveEvent::Handler(std::make_shared<MessageListener>(listener.GetTarget())));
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

void NetClientExtensions::SetIsNeedEncryptMsg(bool on) { Cipher::Instance().isNeedEncryptMg = on; }

void NetClientExtensions::TrySendEncryptKeyToServer(NetClient& client) {
  Cipher& cipher = Cipher::Instance();
  if (!cipher.isNeedEncryptMg) return;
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
  const Cipher& cipher = Cipher::Instance();
  if (cipher.encryptKey.empty()) throw Error("There is no message key: TrySendEncryptKeyToServer makes one.");
  cipher.Apply({data.data(), data.size()}, data.data());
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
