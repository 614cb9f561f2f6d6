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

  static std::string GetChannelID();
  static std::string GetAgentID();
  /// Comma-separated addresses; the hot-fix query takes the last.
  static std::string GetInitUrl();
  static std::string GetInitData();
  static void Initialize();
  static void Login(const ChannelUserInfo& userInfo);
  static void Logout(const ChannelUserInfo& userInfo);
  static void Reserve(const std::string& reserveContent);
  static void Pay(const ChannelUserInfo& userInfo, const std::string& orderID, const std::string& productID,
                  double amount);
  static void ReportEnterZone(const ChannelUserInfo& userInfo);
  static void ReportCreateRole(const ChannelUserInfo& userInfo);
  static void ReportLoginRole(const ChannelUserInfo& userInfo);
  static void ReportLogoutRole(const ChannelUserInfo& userInfo);
  static void ReportLevelUp(const ChannelUserInfo& userInfo);
  static void SocialActive(const std::string& type);
  static void CloseSplash();

  // These answer without Java.
  static std::string GetAliasPathMapPath() { return {}; }
  /// Empty: on this platform the channel supplies no key.
  static std::string GetEncryptKey() { return {}; }
  static bool GetOutlog() { return true; }
};

}  // namespace Halcyra
