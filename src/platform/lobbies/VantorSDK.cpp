#include "platform/lobbies/VantorSDK.h"

#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/pc/LaunchRecords.h"

namespace Halcyra {

using namespace Vell;

VantorSDK& VantorSDK::Instance() { return PCIntegration::Instance<VantorSDK>("VantorSDK"); }

void VantorSDK::Init() {
  if (std::exchange(isInit, true)) return;
  LaunchRecords::Store(LaunchRecords::Vantor, std::string());
}

std::map<std::string, std::string> VantorSDK::GetServerAuthParams() const {
  std::map<std::string, std::string> params{{"identity", Settings::Get<std::string>("vantorIdentity", "")},
                                            {"vantorid", "0"},
                                            {"appid", Settings::Get<std::string>("vantorAppId", "")}};
  if (webApiTicketStr) params["ticket"] = *webApiTicketStr;
  return params;
}

std::string VantorSDK::GetLaunchArguments() { return Preferences::GetString(LaunchRecords::Vantor, ""); }

void VantorSDK::Describe(TypeBuilder<VantorSDK>& type) {
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Field("isInit", &VantorSDK::isInit)
      .Method("Init", &VantorSDK::Init)
      .Method("Update", &VantorSDK::Update)
      .Method("GameExit", &VantorSDK::GameExit)
      .Method("CheckPay", &VantorSDK::CheckPay)
      .Method("GetPayLaunchArgument", &VantorSDK::GetPayLaunchArgument)
      .Method("GetServerAuthParams", &VantorSDK::GetServerAuthParams)
      .Static("GetVantorID", &GetVantorID)
      .Static("GetLaunchArguments", &GetLaunchArguments)
      .Method("GetWebApiTicketHex", &VantorSDK::GetWebApiTicketHex)
      .Method("GetWebApiTicketData", &VantorSDK::GetWebApiTicketData)
      .Method("GetP2PTicketHex", &VantorSDK::GetP2PTicketHex)
      .Static("GetP2PTicketData", &GetP2PTicketData)
      .Static("IsVantorAvailable", &IsVantorAvailable)
      .Static("GetPlayerName", &GetPlayerName)
      .Property("p2pTicketStr", [](const VantorSDK& sdk) { return sdk.p2pTicketStr; })
      .Property("webApiTicketStr", [](const VantorSDK& sdk) { return sdk.webApiTicketStr; })
      .Property("webApiTicketData", [](const VantorSDK& sdk) { return sdk.webApiTicketData; })
      .Property("luaCheckVantorPayState", [](const VantorSDK& sdk) { return sdk.luaCheckVantorPayState; })
      .Property("luaOnVantorTicketUpdate", [](const VantorSDK& sdk) { return sdk.luaOnVantorTicketUpdate; })
      .Property("luaOnVantorAuthResponse", [](const VantorSDK& sdk) { return sdk.luaOnVantorAuthResponse; });
}

}  // namespace Halcyra
