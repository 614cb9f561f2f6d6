/*
 * Passes the scripts' login, payment and report calls to the channel SDK's Java agent and brings
 * its answers back as events. Outgoing calls go through `Agent()`, which fetches the Java object,
 * hooks up the listener and keeps the object; role records travel as the text of
 * `ChannelUserInfo::GetJson`. Answers enter through `OnChannelCallback`, which posts a task to
 * `SdkScheduler`, and the task raises the matching member of `ChannelAgentEvent`. An answer is not
 * tied to the call that caused it, only to its event.
 */
#include "platform/android/ChannelAgent.h"

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/ChannelUserInfo.h"
#include "platform/android/SdkScheduler.h"
#include "platform/host/JavaBridge.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Raises the event on the main thread, when it has listeners by then.
template <class... Args>
void PostEvent(Event<Args...> ChannelAgentEvent::*event, std::decay_t<Args>... args) {
  // `std::decay_t` in the signature turns `const std::string&` into an owned `std::string`, so the
  // task has its own text after the Java call has returned. It also keeps these parameters out of
  // deduction: `Args` comes from the event alone.
  SdkScheduler::PostTask([event, ... args = std::move(args)] {
    const auto& raised = ChannelAgentEvent::Instance().*event;
    if (!raised.IsEmpty()) raised.Invoke(args...);
  });
}

/// The answers of the SDK, which arrive on Java's threads. Each posts one task and touches nothing else.
JavaValue OnChannelCallback(std::string_view method, const JavaArgs& args) {
  using Events = ChannelAgentEvent;
  // Index and type have to match the Java method's parameters and the event's: "onPayCallback"
  // brings a bool at 0 and a text at 1, and `PayEvent` takes them in that order.
  if (method == "onInitialized") {
    PostEvent(&Events::InitializedEvent, args.Get<bool>(0));
  } else if (method == "onLogin") {
    PostEvent(&Events::LoginEvent, args.Text(0));
  } else if (method == "onReserve") {
    PostEvent(&Events::ReserveEvent, args.Text(0));
  } else if (method == "onLogout") {
    PostEvent(&Events::LogoutEvent);
  } else if (method == "onExit") {
    PostEvent(&Events::ExitEvent);
  } else if (method == "onPayCallback") {
    PostEvent(&Events::PayEvent, args.Get<bool>(0), args.Text(1));
  } else {
    throw JavaError("java.lang.AbstractMethodError: {}.{}", ChannelAgent::ListenerInterface, method);
  }
  return {};
}

// The proxy is made together with this state and never replaced, so a repeated attempt in
// `Agent()` registers the same one. The agent stays null until such an attempt has succeeded.
struct AgentState : Singleton<AgentState> {
  std::shared_ptr<JavaObject> agentObject;
  const std::shared_ptr<JavaProxy> channelListener =
      std::make_shared<JavaProxy>(ChannelAgent::ListenerInterface, &OnChannelCallback);
};

JavaObject& Agent() {
  AgentState& state = AgentState::Instance();
  if (state.agentObject) return *state.agentObject;
  auto agent = JavaClass::Find(ChannelAgent::JavaClassName)->CallStatic<std::shared_ptr<JavaObject>>("getInstance");
  // A null answer is reported here by class name, since the next step dereferences the pointer.
  if (!agent) throw JavaError("java.lang.NullPointerException: {}.getInstance gave null", ChannelAgent::JavaClassName);
  agent->Call("setEventListener", state.channelListener);
  // Kept only after the listener is set: if "setEventListener" throws, the next call starts again
  // from "getInstance", and an agent without a listener is never kept.
  state.agentObject = std::move(agent);
  return *state.agentObject;
}

/// The scripts reach each event as a static member of `ChannelAgent`.
template <auto event>
auto& EventOf() {
  // A reference into the singleton, so the scripts subscribe to the very event that `PostEvent`
  // raises.
  return ChannelAgentEvent::Instance().*event;
}

}  // namespace

std::string ChannelAgent::GetChannelID() { return Agent().Call<std::string>("getChannelID"); }
std::string ChannelAgent::GetAgentID() { return Agent().Call<std::string>("getAgentID"); }
std::string ChannelAgent::GetInitUrl() { return Agent().Call<std::string>("getInitUrl"); }
std::string ChannelAgent::GetInitData() { return Agent().Call<std::string>("getInitData"); }
void ChannelAgent::Initialize() { Agent().Call("initialize"); }
// The record is written out at the moment of the call, so later changes to `userInfo` do not reach
// Java without another call.
void ChannelAgent::Login(const ChannelUserInfo& userInfo) { Agent().Call("login", userInfo.GetJson()); }
void ChannelAgent::Logout(const ChannelUserInfo& userInfo) { Agent().Call("logout", userInfo.GetJson()); }
void ChannelAgent::Reserve(const std::string& reserveContent) { Agent().Call("reserve", reserveContent); }

void ChannelAgent::Pay(const ChannelUserInfo& userInfo, const std::string& orderID, const std::string& productID,
                       double amount) {
  Agent().Call("pay", userInfo.GetJson(), orderID, productID, amount);
}

// The five role reports differ only in the Java method's name. Each sends the whole record, so
// even a level-up carries all sixteen members.
void ChannelAgent::ReportEnterZone(const ChannelUserInfo& userInfo) {
  Agent().Call("reportEnterZone", userInfo.GetJson());
}
void ChannelAgent::ReportCreateRole(const ChannelUserInfo& userInfo) {
  Agent().Call("reportCreateRole", userInfo.GetJson());
}
void ChannelAgent::ReportLoginRole(const ChannelUserInfo& userInfo) {
  Agent().Call("reportLoginRole", userInfo.GetJson());
}
void ChannelAgent::ReportLogoutRole(const ChannelUserInfo& userInfo) {
  Agent().Call("reportLogoutRole", userInfo.GetJson());
}
void ChannelAgent::ReportLevelUp(const ChannelUserInfo& userInfo) { Agent().Call("reportLevelUp", userInfo.GetJson()); }
void ChannelAgent::SocialActive(const std::string& type) { Agent().Call("socialActive", type); }
// The Java method begins with a capital, unlike the others here; Java names are case-sensitive, so
// the string has to keep this spelling.
void ChannelAgent::CloseSplash() { Agent().Call("DeleteSplash"); }

void ChannelAgent::Describe(TypeBuilder<ChannelAgent>& type) {
  // The events are listed under the names of their members in `ChannelAgentEvent`. A new one needs
  // a member there, a branch in `OnChannelCallback` and an entry here.
  type.Static("GetChannelID", &GetChannelID)
      .Static("GetAgentID", &GetAgentID)
      .Static("GetInitUrl", &GetInitUrl)
      .Static("GetInitData", &GetInitData)
      .Static("Initialize", &Initialize)
      .Static("Login", &Login)
      .Static("Logout", &Logout)
      .Static("Reserve", &Reserve)
      .Static("Pay", &Pay)
      .Static("ReportEnterZone", &ReportEnterZone)
      .Static("ReportCreateRole", &ReportCreateRole)
      .Static("ReportLoginRole", &ReportLoginRole)
      .Static("ReportLogoutRole", &ReportLogoutRole)
      .Static("ReportLevelUp", &ReportLevelUp)
      .Static("SocialActive", &SocialActive)
      .Static("CloseSplash", &CloseSplash)
      .Static("GetAliasPathMapPath", &GetAliasPathMapPath)
      .Static("GetEncryptKey", &GetEncryptKey)
      .Static("GetOutlog", &GetOutlog)
      .StaticProperty("InitializedEvent", &EventOf<&ChannelAgentEvent::InitializedEvent>)
      .StaticProperty("LoginEvent", &EventOf<&ChannelAgentEvent::LoginEvent>)
      .StaticProperty("ReserveEvent", &EventOf<&ChannelAgentEvent::ReserveEvent>)
      .StaticProperty("LogoutEvent", &EventOf<&ChannelAgentEvent::LogoutEvent>)
      .StaticProperty("ExitEvent", &EventOf<&ChannelAgentEvent::ExitEvent>)
      .StaticProperty("PayEvent", &EventOf<&ChannelAgentEvent::PayEvent>);
}

}  // namespace Halcyra
