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

  /// The bytes of the payload key, 256; the key repeats over longer payloads.
  static constexpr size_t ECNRYPT_KEY_LEN = 256;

  /// The listener gets each payload, deciphered when the cipher is in force.
  static Vell::Listener ListenMessage(NetClient& client, const ReceiveMessageDelegate& listener);
  /// Takes off the listener that `ListenMessage` gave that handle for; one already gone, or nil, is ignored.
  static void UnlistenMessage(NetClient& client, Vell::Listener handle);
  /// Returns the listener, which is its own handle.
  static NetClient::DisconnectDelegate ListenDisconnect(NetClient& client,
                                                        const NetClient::DisconnectDelegate& listener);
  /// Takes off the listener that `ListenDisconnect` returned; one not listening is ignored.
  static void UnlistenDisconnect(NetClient& client, const NetClient::DisconnectDelegate& handle);

  /// Switches the payload cipher on or off for every client; on, it is in force once there is a key.
  static void SetIsNeedEncryptMsg(bool on);
  /// With the switch on, makes the key if there is none and sends it, in the clear, behind four bytes 0xFF.
  static void TrySendEncryptKeyToServer(NetClient& client);
  /// Forgets the key, for every client: payloads go in the clear until `TrySendEncryptKeyToServer` makes another.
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
