#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

struct ChannelUserInfo;

/// The events by which the channel SDK answers. They are raised on the main thread, in the update of `SdkScheduler`
/// after the Java side called the listener; an answer whose event has no listener is dropped.
struct ChannelAgentEvent : Vell::Singleton<ChannelAgentEvent> {
  Vell::Event<bool> InitializedEvent;            ///< Whether the SDK started.
  Vell::Event<const std::string&> LoginEvent;    ///< The channel's login record, as JSON.
  Vell::Event<const std::string&> ReserveEvent;  ///< The channel's answer to a reservation, as JSON.
  Vell::Event<> LogoutEvent;
  Vell::Event<> ExitEvent;
  Vell::Event<bool, const std::string&> PayEvent;  ///< Whether the payment went through, and the channel's record.
};

/// The bridge to the publishing channel's SDK: login, payment and role reports. Each member that reaches Java first
/// obtains the channel's agent object (on the first call: "getInstance" on its class, then "setEventListener" with
/// the one listener proxy) and makes one call on it. What the Java side throws passes to the caller. Main thread only.
class ChannelAgent {
 public:
  static void Describe(Vell::TypeBuilder<ChannelAgent>& type);

  static constexpr const char* JavaClassName = "com.halcyra.channel.ChannelAgent";
  static constexpr const char* ListenerInterface = "com.halcyra.channel.ChannelListener";

  /// The id of the publishing channel that this package was built for, as the SDK gives it.
  static std::string GetChannelID();
  /// Which reseller of the channel this build was made for, read from the bridge at each call; empty if none.
  static std::string GetAgentID();
  /// Comma-separated addresses; the hot-fix query takes the last.
  static std::string GetInitUrl();
  /// The channel's start-up data, a text whose form the channel sets.
  static std::string GetInitData();
  /// Starts the SDK; `InitializedEvent` then says whether it worked.
  static void Initialize();
  /// Shows the channel's login; `LoginEvent` brings the login record.
  static void Login(const ChannelUserInfo& userInfo);
  /// Logs the player out of the channel; `LogoutEvent` follows.
  static void Logout(const ChannelUserInfo& userInfo);
  /// Sends a reservation, a text in the channel's own form; `ReserveEvent` brings the answer.
  static void Reserve(const std::string& reserveContent);
  /// Starts the channel's payment for the game's order: `amount` in the channel's currency unit, the role's details
  /// from `userInfo`. `PayEvent` says whether it went through.
  static void Pay(const ChannelUserInfo& userInfo, const std::string& orderID, const std::string& productID,
                  double amount);
  /// Tells the channel that the role entered a zone (server), with the role's details.
  static void ReportEnterZone(const ChannelUserInfo& userInfo);
  /// Tells the channel that a role was created.
  static void ReportCreateRole(const ChannelUserInfo& userInfo);
  /// Tells the channel that a role logged in.
  static void ReportLoginRole(const ChannelUserInfo& userInfo);
  /// Tells the channel that a role logged out.
  static void ReportLogoutRole(const ChannelUserInfo& userInfo);
  /// Tells the channel the role's new level, from `userInfo.RoleLevel`.
  static void ReportLevelUp(const ChannelUserInfo& userInfo);
  /// Opens the channel's social feature of that kind, a name that the channel defines.
  static void SocialActive(const std::string& type);
  /// Takes away the splash screen that the channel showed at start.
  static void CloseSplash();

  // These answer without Java.
  /// The file that maps asset paths to aliases; empty: on this platform there is none.
  static std::string GetAliasPathMapPath() { return {}; }
  /// Empty: on this platform the channel supplies no key.
  static std::string GetEncryptKey() { return {}; }
  /// Whether the game may write its log; always true on this platform.
  static bool GetOutlog() { return true; }
};

}  // namespace Halcyra
