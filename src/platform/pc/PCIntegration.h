#pragma once

#include <memory>
#include <string>

#include "lua/LuaTable.h"

namespace Halcyra {

/// One PC lobby's integration as `PCPlatform` drives it: started once by the channel, worked every frame, ended at
/// exit, and asked for the channel's login, pay and report calls. Each integration registers under its own name
/// ("OrvoSDK", "EmbedWebView", "SocketMsg", …) and overrides what its lobby does; the rest does nothing. A channel
/// whose integration is not registered gets nothing from it, as a disabled web page gives nothing.
class PCIntegration {
 public:
  PCIntegration() = default;
  PCIntegration(const PCIntegration&) = delete;
  PCIntegration& operator=(const PCIntegration&) = delete;
  virtual ~PCIntegration() = default;

  /// Makes the integration of that name the one `Find` gives; it ends with the engine.
  static void Register(const std::string& name, std::shared_ptr<PCIntegration> integration);
  /// Null when none of that name is registered.
  static PCIntegration* Find(const std::string& name);
  /// The integration of that name, made and registered on first use.
  template <class T>
  static T& Instance(const std::string& name) {
    if (T* found = dynamic_cast<T*>(Find(name))) return *found;
    auto made = std::make_shared<T>();
    T& instance = *made;
    Register(name, std::move(made));
    return instance;
  }

  /// Called again when the scripts rerun the channel's start; a once-only integration ignores that.
  virtual void Init() {}
  virtual void Update() {}
  virtual void GameExit() {}
  virtual std::string GetLoginArguments() const { return {}; }
  virtual void OnLogin() {}

  /// A pay window of the lobby, with the seven texts of the scripts' request.
  virtual void ReqOrvoPay(const std::string& /*uid*/, const std::string& /*sKey*/, const std::string& /*amount*/,
                          const std::string& /*strRid*/, const std::string& /*strPid*/,
                          const std::string& /*strExtscp*/, const std::string& /*strPayKey*/) {}
  virtual void DoPay(const Qelua::LuaTable& /*paramsTable*/) {}
  virtual void Pay(const std::string& /*url*/) {}
  virtual void ReportHeartBeat() {}
  virtual void ReportPlayGame() {}
  virtual void Report(int32_t /*actionType*/, const std::string& /*parameter*/) {}
  virtual void ReqSelvikPay(const std::string& /*userId*/, int32_t /*serverOrder*/, const std::string& /*money*/,
                            const std::string& /*extra*/, const std::string& /*orderId*/) {}
  virtual void OnUserCreateRole(const std::string& /*userId*/, int32_t /*serverOrder*/) {}
  virtual void OnUserStartGame(const std::string& /*userId*/, int32_t /*serverOrder*/) {}
  virtual bool CheckPay() { return false; }
  virtual std::string GetPayLaunchArgument() { return {}; }
};

}  // namespace Halcyra
