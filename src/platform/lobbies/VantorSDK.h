#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "lua/LuaFunction.h"
#include "platform/pc/PCIntegration.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The Vantor store's integration ("wvt"): fixed answers, no library. Its tickets and Lua callbacks are never set.
/// The store's identity text and application id are the settings `vantorIdentity` and `vantorAppId`.
class VantorSDK final : public PCIntegration {
 public:
  static void Describe(Vell::TypeBuilder<VantorSDK>& type);
  /// The registered integration, made and registered on first use.
  static VantorSDK& Instance();

  void Init() override;
  /// Always false: this store never starts the game to finish a payment.
  bool CheckPay() override { return false; }
  /// Always empty, as `CheckPay` is always false.
  std::string GetPayLaunchArgument() override { return {}; }

  /// "identity", "vantorid" and "appid", and "ticket" once a web ticket is set.
  std::map<std::string, std::string> GetServerAuthParams() const;
  /// The player's id at the store; always 0, as no store client is linked.
  static int64_t GetVantorID() { return 0; }
  /// The launch record of this store; `Init` stores it empty.
  static std::string GetLaunchArguments();
  std::optional<std::string> GetWebApiTicketHex() const { return webApiTicketStr; }
  std::optional<std::string> GetWebApiTicketData() const { return webApiTicketData; }
  std::optional<std::string> GetP2PTicketHex() const { return p2pTicketStr; }
  /// The peer ticket's bytes; always nil.
  static std::optional<std::string> GetP2PTicketData() { return std::nullopt; }
  /// Whether the store's client is running; always false.
  static bool IsVantorAvailable() { return false; }
  /// The player's name at the store; always empty.
  static std::string GetPlayerName() { return {}; }

 private:
  bool isInit = false;                          ///< Whether `Init` has run; it runs once, later calls do nothing.
  std::optional<std::string> p2pTicketStr;      ///< The peer ticket as hexadecimal text; never set, so nil.
  std::optional<std::string> webApiTicketStr;   ///< The web ticket as hexadecimal text; never set, so nil.
  std::optional<std::string> webApiTicketData;  ///< The web ticket's own text; never set, so nil.
  Qelua::LuaFunction luaCheckVantorPayState;    ///< The scripts' payment-state handler; never set, so nil.
  Qelua::LuaFunction luaOnVantorTicketUpdate;   ///< The scripts' ticket handler; never set, so nil.
  Qelua::LuaFunction luaOnVantorAuthResponse;   ///< The scripts' sign-in answer handler; never set, so nil.
};

}  // namespace Halcyra
