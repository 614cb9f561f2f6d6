/*
 * Puts the desktop's Java side together: it registers a channel agent that plays the part of a
 * store's login and payment service, then installs the device classes and the player class. The
 * agent is one object whose closures share a listener slot and a thread. A request builds its
 * record on the caller's thread and posts the listener's callback to the agent's thread, so the
 * caller gets control back without waiting for the answer.
 */
#include "platform/host/DesktopJavaHost.h"

#include <random>

#include "engine/application/Settings.h"
#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "platform/android/ChannelAgent.h"
#include "platform/host/DesktopAssetManager.h"
#include "platform/host/DesktopDeviceHost.h"
#include "platform/host/JavaBridge.h"
#include "platform/host/JavaThread.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A token that nobody can guess, as a channel's login would hand out.
std::string FreshToken() {
  // Each byte takes the low eight bits of its own draw from the random device, and the 16 bytes
  // become 32 hex digits. Every login calls this again, so the same player gets a new token each
  // time.
  std::random_device device;
  std::string bytes(16, '\0');
  for (char& byte : bytes) byte = static_cast<char>(device() & 0xFF);
  return ToHex(bytes);
}

/// The player named in a role record: its user id, else its role name.
std::string PlayerOf(const std::string& record) {
  try {
    const Json json = Json::Parse(record);
    for (const char* key : {"UserID", "RoleName"}) {
      // An empty or non-text value is passed over: a record with an empty "UserID" and the
      // "RoleName" "Ann" gives "Ann", and so does one whose "UserID" is a number.
      if (const Json* value = json.Find(key); value && value->IsText() && !value->AsText().empty()) {
        return value->AsText();
      }
    }
  } catch (const Error&) {
    // A record that is no JSON logs in the anonymous player.
  }
  return "player";
}

/// The channel's agent. Its listener hears each answer on the agent's own thread.
std::shared_ptr<JavaObject> MakeChannelAgent() {
  auto agent = std::make_shared<JavaObject>(ChannelAgent::JavaClassName);
  auto listener = std::make_shared<std::shared_ptr<JavaProxy>>();  // Set and read on the main thread only.
  auto thread = std::make_shared<JavaThread>();
  const auto answer = [listener, thread](std::function<void(const JavaProxy&)> call) {
    // The listener is copied out of the slot before posting, so replacing it later does not
    // redirect an answer under way. With no listener set, the answer is dropped.
    if (std::shared_ptr<JavaProxy> target = *listener) thread->Post([target, call] { call(*target); });
  };
  const auto text = [](const char* setting, const char* fallback) {
    // The setting is read at each call, not when the agent is made. Both names are captured as
    // bare pointers, so they must outlive the agent, as string literals do.
    return [setting, fallback](const JavaArgs&) -> JavaValue { return ToJava(Settings::Get(setting, fallback)); };
  };
  const auto nothing = [](const JavaArgs&) -> JavaValue { return {}; };

  agent->Define("setEventListener", [listener](const JavaArgs& args) -> JavaValue {
    *listener = args.Get<std::shared_ptr<JavaProxy>>(0);
    return {};
  });
  agent->Define("getChannelID", text("channelId", "desktop"))
      .Define("getAgentID", text("channelAgentId", ""))
      .Define("getInitUrl", text("channelInitUrl", ""))
      .Define("getInitData", text("channelInitData", ""));
  agent->Define("initialize", [answer](const JavaArgs&) -> JavaValue {
    answer([](const JavaProxy& to) { to.Call("onInitialized", true); });
    return {};
  });
  agent->Define("login", [answer](const JavaArgs& args) -> JavaValue {
    // The user id comes from the role record in the first argument, or is "player" when that names
    // nobody.
    const std::string record =
        Json::Object({{"channel", "desktop"}, {"uid", PlayerOf(args.Text(0))}, {"token", FreshToken()}}).Dump();
    answer([record](const JavaProxy& to) { to.Call("onLogin", record); });
    return {};
  });
  agent->Define("logout", [answer](const JavaArgs&) -> JavaValue {
    answer([](const JavaProxy& to) { to.Call("onLogout"); });
    return {};
  });
  agent->Define("reserve", [answer](const JavaArgs& args) -> JavaValue {
    const std::string record = Json::Object({{"reserved", args.Text(0)}}).Dump();
    answer([record](const JavaProxy& to) { to.Call("onReserve", record); });
    return {};
  });
  agent->Define("pay", [answer](const JavaArgs& args) -> JavaValue {
    const std::string record =
        Json::Object({{"orderID", args.Text(1)}, {"productID", args.Text(2)}, {"amount", args.Get<double>(3)}}).Dump();
    // Every payment is reported as a success, with the order, product and amount echoed back from
    // arguments 1 to 3; nothing is charged.
    answer([record](const JavaProxy& to) { to.Call("onPayCallback", true, record); });
    return {};
  });
  for (const char* sink : {"reportEnterZone", "reportCreateRole", "reportLoginRole", "reportLogoutRole",
                           "reportLevelUp", "socialActive", "DeleteSplash"}) {
    // The reports need no answer, but the methods must exist for the bridge's calls to find them.
    agent->Define(sink, nothing);
  }
  return agent;
}

}  // namespace

void InstallDesktopJavaHost() {
  if (!JavaClass::IsRegistered(ChannelAgent::JavaClassName)) {
    JavaClass::Register(ChannelAgent::JavaClassName)
        ->Define("getInstance", [agent = std::make_shared<std::shared_ptr<JavaObject>>()](const JavaArgs&) {
          if (!*agent) *agent = MakeChannelAgent();  // Its thread starts with the first use.
          return JavaValue(*agent);
        });
  }
  InstallDesktopDeviceHost();
  InstallDesktopAssetManager();
}

}  // namespace Halcyra
