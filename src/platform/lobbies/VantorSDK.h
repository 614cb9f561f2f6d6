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
  static VantorSDK& Instance();

  void Init() override;
  bool CheckPay() override { return false; }
  std::string GetPayLaunchArgument() override { return {}; }

  /// "identity", "vantorid" and "appid", and "ticket" once a web ticket is set.
  std::map<std::string, std::string> GetServerAuthParams() const;
  static int64_t GetVantorID() { return 0; }
  static std::string GetLaunchArguments();
  std::optional<std::string> GetWebApiTicketHex() const { return webApiTicketStr; }
  std::optional<std::string> GetWebApiTicketData() const { return webApiTicketData; }
  std::optional<std::string> GetP2PTicketHex() const { return p2pTicketStr; }
  static std::optional<std::string> GetP2PTicketData() { return std::nullopt; }
  static bool IsVantorAvailable() { return false; }
  static std::string GetPlayerName() { return {}; }

 private:
  bool isInit = false;
  std::optional<std::string> p2pTicketStr;
  std::optional<std::string> webApiTicketStr;
  std::optional<std::string> webApiTicketData;
  Qelua::LuaFunction luaCheckVantorPayState;
  Qelua::LuaFunction luaOnVantorTicketUpdate;
  Qelua::LuaFunction luaOnVantorAuthResponse;
};

}  // namespace Halcyra
