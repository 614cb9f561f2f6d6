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
  /// Called every frame for the integration that the channel works (the embedded web page or the store's); does
  /// nothing unless the integration has work there.
  virtual void Update() {}
  /// Called once as the game exits, for the integrations that the channel ends; does nothing unless the lobby wants
  /// word of it.
  virtual void GameExit() {}
  /// The login record that the lobby handed the game, for the game server's login; empty when it gave none.
  virtual std::string GetLoginArguments() const { return {}; }
  /// Called when the scripts start the login, for the lobbies that take part in it.
  virtual void OnLogin() {}

  /// A pay window of the lobby, with the seven texts of the scripts' request.
  virtual void ReqOrvoPay(const std::string& /*uid*/, const std::string& /*sKey*/, const std::string& /*amount*/,
                          const std::string& /*strRid*/, const std::string& /*strPid*/,
                          const std::string& /*strExtscp*/, const std::string& /*strPayKey*/) {}
  /// A payment from the scripts' table of order fields, in the form that the lobby wants.
  virtual void DoPay(const Qelua::LuaTable& /*paramsTable*/) {}
  /// Opens the lobby's payment page at that address for the logged-in user.
  virtual void Pay(const std::string& /*url*/) {}
  /// Tells the lobby that the game is still running; the scripts call it at regular times.
  virtual void ReportHeartBeat() {}
  /// Tells the lobby that the player has entered the game.
  virtual void ReportPlayGame() {}
  /// Tells the lobby of a game event: its kind, a number that the lobby defines, and its detail text.
  virtual void Report(int32_t /*actionType*/, const std::string& /*parameter*/) {}
  /// A payment: the user, the game server's number, the sum as text, a text passed back with the order, and the
  /// game's order id.
  virtual void ReqSelvikPay(const std::string& /*userId*/, int32_t /*serverOrder*/, const std::string& /*money*/,
                            const std::string& /*extra*/, const std::string& /*orderId*/) {}
  /// Tells the lobby that the user created a role on that game server.
  virtual void OnUserCreateRole(const std::string& /*userId*/, int32_t /*serverOrder*/) {}
  /// Tells the lobby that the user started playing on that game server.
  virtual void OnUserStartGame(const std::string& /*userId*/, int32_t /*serverOrder*/) {}
  /// Whether the game was started to finish a payment; false for every lobby that has none.
  virtual bool CheckPay() { return false; }
  /// The launch text of such a payment start; empty without one.
  virtual std::string GetPayLaunchArgument() { return {}; }
};

}  // namespace Halcyra
