#pragma once

#include <span>
#include <string_view>

#include "net/NetClient.h"

namespace Halcyra {

/// Listeners that suit scripts, and the cipher of payloads: byte i is XORed with key byte i mod 256.
/// The cipher's switch and key are shared by all clients, and it is in force when it is on and has a key.
/// Scripts call all of these as members of a client.
class NetClientExtensions {
 public:
  using ReceiveMessageDelegate = Vell::Callback<void(std::string_view message)>;

  static void Describe(Vell::TypeBuilder<NetClientExtensions>& type);

  static constexpr size_t ECNRYPT_KEY_LEN = 256;

  /// The listener gets each payload, deciphered when the cipher is in force.
  static Vell::Listener ListenMessage(NetClient& client, const ReceiveMessageDelegate& listener);
  static void UnlistenMessage(NetClient& client, Vell::Listener handle);
  /// Returns the listener, which is its own handle.
  static NetClient::DisconnectDelegate ListenDisconnect(NetClient& client,
                                                        const NetClient::DisconnectDelegate& listener);
  static void UnlistenDisconnect(NetClient& client, const NetClient::DisconnectDelegate& handle);

  static void SetIsNeedEncryptMsg(bool on);
  /// With the switch on, makes the key if there is none and sends it, in the clear, behind four bytes 0xFF.
  static void TrySendEncryptKeyToServer(NetClient& client);
  static void ClearEncryptKey();

  /// Sends the payload, enciphered when the cipher is in force.
  static void TrySendEncryptMsg(NetClient& client, std::string_view data);

  /// In place. Throws when there is no key.
  static void EncryptMsg(std::span<char> data);
  static void DecryptMsg(std::span<char> data) { EncryptMsg(data); }
  /// Does nothing unless the cipher is in force.
  static void TryDecryptMsg(std::span<char> data);
};

}  // namespace Halcyra
