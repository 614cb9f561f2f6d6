/*
 * Tests the channel agent from both sides, with a fake Java SDK that writes down each call and
 * answers with the method's name. Calls from Lua go down to the fake agent and appear in calls as
 * text. Answers go up through the listener that the agent was handed: the tests fire it from
 * another thread, and Step delivers the events to native and Lua listeners. The listener is empty
 * until a script first uses the agent, so tests that fire events call Initialize before.
 */
#include "platform/android/ChannelAgent.h"

#include <thread>

#include "engine/base/Json.h"
#include "platform/Register.h"
#include "platform/android/ChannelUserInfo.h"
#include "platform/android/SdkScheduler.h"
#include "platform/host/JavaBridge.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace testing;

/// Writes a call as "method(argument, ...)", so that a list of them reads as what Java heard.
std::string Describe(std::string_view method, const JavaArgs& args) {
  // Only numbers, texts and proxies add their content. A number is held as a double, and 6.0 is
  // written as 6, so a payment reads "pay(..., order-1, gem, 6)".
  std::string text = std::string(method) + "(";
  for (size_t index = 0; index < args.Count(); ++index) {
    if (index > 0) text += ", ";
    const JavaValue& value = args.Values()[index];
    if (const auto* number = std::get_if<double>(&value)) text += fmt::format("{}", *number);
    // A Java text may be null, and it is written as the word null to tell it from an empty one.
    if (const auto* words = std::get_if<JavaText>(&value)) text += words->value_or("null");
    if (std::holds_alternative<std::shared_ptr<JavaProxy>>(value)) text += "proxy";
  }
  return text + ")";
}

/// A channel SDK that notes every call and keeps the listener it is given.
class ChannelAgentTest : public Testing::ScriptTest {
 protected:
  ChannelAgentTest() {
    RegisterPlatform();
    SdkScheduler::Instance();
    auto agent = std::make_shared<JavaObject>(ChannelAgent::JavaClassName);
    for (const char* method : {"getAgentID", "getInitUrl", "getInitData", "initialize", "login", "logout", "reserve",
                               "pay", "reportEnterZone", "reportCreateRole", "reportLoginRole", "reportLogoutRole",
                               "reportLevelUp", "socialActive", "DeleteSplash"}) {
      agent->Define(method, [this, method](const JavaArgs& args) {
        calls.push_back(Describe(method, args));
        // Methods whose result the scripts ignore get an answer too, which keeps one definition
        // for the whole list.
        return ToJava(std::string(method) + " answer");
      });
    }
    // Throws in place of an answer, to show how a Java exception reaches a script. It is not noted
    // in calls.
    agent->Define("getChannelID", [](const JavaArgs&) -> JavaValue { throw JavaError("java.lang.SecurityException"); });
    agent->Define("setEventListener", [this](const JavaArgs& args) {
      // Keeps the proxy, the only way for a test to speak as the Java side.
      listener = args.Get<std::shared_ptr<JavaProxy>>(0);
      calls.push_back(Describe("setEventListener", args));
      return JavaValue();
    });
    JavaClass::Register(ChannelAgent::JavaClassName)->Define("getInstance", [this, agent](const JavaArgs&) {
      // Noted like the agent's own methods, so a second lookup of the agent would show up in
      // calls.
      calls.emplace_back("getInstance()");
      return JavaValue(agent);
    });
  }

  /// Fires a listener method from a Java thread of its own, and waits for that thread.
  template <class... Args>
  void FireFromJava(std::string_view method, Args... args) {
    // The lambda refers to the arguments on this stack, which is sound because join waits for the
    // thread to end. Any event has therefore been handed over when this returns.
    std::thread([&] { listener->Call(method, args...); }).join();
  }

  std::vector<std::string> calls;
  std::shared_ptr<JavaProxy> listener;
};

TEST_F(ChannelAgentTest, EachMemberMakesOneCallOnTheAgentObtainedOnce) {
  Run("info = ChannelUserInfo.New() info.RoleName = 'Wen' info.CreateTime = 1700000000123");
  // Taken before the calls, as the exact text that each member with a user record must pass on to
  // Java.
  const std::string json = Eval<std::string>("info:GetJson()");
  Run(R"(
    assert(ChannelAgent.GetAgentID() == 'getAgentID answer')
    assert(ChannelAgent.GetInitUrl() == 'getInitUrl answer')
    ChannelAgent.GetInitData()
    ChannelAgent.Initialize()
    ChannelAgent.Login(info)
    ChannelAgent.Logout(info)
    ChannelAgent.Reserve('seat')
    ChannelAgent.Pay(info, 'order-1', 'gem', 6)
    ChannelAgent.ReportEnterZone(info)
    ChannelAgent.ReportCreateRole(info)
    ChannelAgent.ReportLoginRole(info)
    ChannelAgent.ReportLogoutRole(info)
    ChannelAgent.ReportLevelUp(info)
    ChannelAgent.SocialActive('share')
    ChannelAgent.CloseSplash())");
  // The agent is fetched and given its listener once, before the first call, and then each member
  // adds one entry in order. CloseSplash is the member whose Java name differs: it arrives as
  // DeleteSplash.
  EXPECT_THAT(calls, ElementsAre("getInstance()", "setEventListener(proxy)", "getAgentID()", "getInitUrl()",
                                 "getInitData()", "initialize()", "login(" + json + ")", "logout(" + json + ")",
                                 "reserve(seat)", "pay(" + json + ", order-1, gem, 6)", "reportEnterZone(" + json + ")",
                                 "reportCreateRole(" + json + ")", "reportLoginRole(" + json + ")",
                                 "reportLogoutRole(" + json + ")", "reportLevelUp(" + json + ")", "socialActive(share)",
                                 "DeleteSplash()"));
  EXPECT_EQ(listener->InterfaceName(), "com.halcyra.channel.ChannelListener");

  // Emptied so that the check below sees just the three members that must not reach Java.
  calls.clear();
  Run("assert(ChannelAgent.GetAliasPathMapPath() == '' and ChannelAgent.GetEncryptKey() == '')");
  Run("assert(ChannelAgent.GetOutlog() == true)");
  EXPECT_THAT(calls, IsEmpty()) << "these three answer without Java";
}

TEST_F(ChannelAgentTest, JavaErrorsAreLuaErrors) {
  EXPECT_THAT(ErrorOf("ChannelAgent.GetChannelID()"), HasSubstr("java.lang.SecurityException"));
  // The fixture registers only the agent's class, so looking up the device class fails, and the
  // Java error must name it.
  EXPECT_THAT(ErrorOf("DeviceTool.GetDeviceID()"), HasSubstr("ClassNotFoundException: com.halcyra.android.DeviceTool"));
}

TEST_F(ChannelAgentTest, ALoginOnAJavaThreadReachesLuaListenersOnTheMainThreadAtTheNextUpdate) {
  // Removed is added and taken off again, so its text must never show up in heard. The logout
  // listener records its line before it raises an error, which lets the test see both that it ran
  // and that later events still arrive. Initialize comes last and hands over the Java listener.
  Run(R"(
    heard = {}
    ChannelAgent.LoginEvent:AddListener(function(json) table.insert(heard, "login " .. json) end)
    function Removed() table.insert(heard, "removed") end
    ChannelAgent.LoginEvent:AddListener(Removed)
    ChannelAgent.LoginEvent:RemoveListener(Removed)
    ChannelAgent.InitializedEvent:AddListener(function(ok) table.insert(heard, "initialized " .. tostring(ok)) end)
    ChannelAgent.ReserveEvent:AddListener(function(json) table.insert(heard, "reserve " .. json) end)
    ChannelAgent.LogoutEvent:AddListener(function() table.insert(heard, "logout") error("a failing listener") end)
    ChannelAgent.ExitEvent:AddListener(function() table.insert(heard, "exit") end)
    ChannelAgent.PayEvent:AddListener(function(ok, json) table.insert(heard, "pay " .. tostring(ok) .. json) end)
    ChannelAgent.Initialize())");
  const std::thread::id mainThread = std::this_thread::get_id();
  // Stays empty until the native listener runs, so the comparison below also fails if it was never
  // called.
  std::optional<std::thread::id> nativeThread;
  ChannelAgentEvent::Instance().LoginEvent.Add([&](const std::string&) { nativeThread = std::this_thread::get_id(); });

  FireFromJava("onLogin", std::string(R"({"uid":"wen"})"));
  // The Java thread has already ended, so the login is waiting and nothing has run yet; the Step
  // that follows delivers it.
  EXPECT_EQ(Eval<int>("#heard"), 0) << "nothing runs on the Java thread";
  Step();
  EXPECT_EQ(nativeThread, mainThread);
  EXPECT_EQ(Eval<std::string>("heard[1]"), R"(login {"uid":"wen"})");

  FireFromJava("onInitialized", true);
  // A null text from Java must reach Lua as an empty string, which is why the expected line is
  // "reserve " with nothing after it.
  FireFromJava("onReserve", JavaText());
  FireFromJava("onLogout");
  FireFromJava("onExit");
  FireFromJava("onPayCallback", false, std::string("{}"));
  // One step delivers all five waiting events, in the order in which they were fired.
  Step();
  EXPECT_EQ(Eval<std::string>("table.concat(heard, '|')"),
            R"(login {"uid":"wen"}|initialized true|reserve |logout|exit|pay false{})");
  // The logout listener raised an error, but exit and pay were still heard and no error was
  // logged.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_THAT(calls, Contains("initialize()"));
}

TEST_F(ChannelAgentTest, AnAnswerWithoutListenersOrForAnEndedStateCallsNothing) {
  Run("ChannelAgent.Initialize() ChannelAgent.ExitEvent:AddListener(function() error('ended') end)");
  int exits = 0;
  // A native listener beside the Lua one, whose state is about to end; it shows whether the event
  // still gets through.
  ChannelAgentEvent::Instance().ExitEvent.Add([&] { ++exits; });
  // No one listens for logins in this test, so the event must pass without effect.
  FireFromJava("onLogin", std::string("{}"));
  // Closed before the exit is fired, so the Lua listener on ExitEvent belongs to a state that no
  // longer exists when the event is delivered.
  CloseLua();
  FireFromJava("onExit");
  Step();
  EXPECT_EQ(exits, 1) << "the ended state's listener neither runs nor stops the native one";
  // Called on this thread, so that the exception for an unknown method comes straight back to the
  // test.
  EXPECT_THROW(listener->Call("onSomethingElse"), JavaError);
}

TEST_F(ChannelAgentTest, TheUserRecordIsOneLineOfSixteenMembersInTheJavaSidesLayout) {
  ChannelUserInfo empty;
  // Compared byte by byte, since the layout is part of the contract: CreateTime is a number
  // written in quotes, and no space follows the comma after it.
  EXPECT_EQ(empty.GetJson(),
            R"({"ZoneID": 0, "ZoneName": "", "RoleID": 0, "RoleName": "", "RoleLevel": 0, "Currency": 0, )"
            R"("Diamond": 0, "VIP": 0, "GuildName": "", "UserID": "", "CreateTime": "0","ProductName": "", )"
            R"("ProductDesc": "", "Ratio": "", "paramStr": "", "roleCapability": ""})");

  // Covers the awkward values: negative numbers, the largest 32-bit integer, a time that needs
  // more than 32 bits, text outside ASCII, and a name with quotes, a backslash and a line break.
  Run(R"(
    info = ChannelUserInfo.New()
    info.ZoneID, info.ZoneName, info.RoleID, info.RoleName = -3, "东", 2147483647, 'say "hi"\\\n'
    info.RoleLevel, info.Currency, info.Diamond, info.VIP = 1, 2, 3, 4
    info.GuildName, info.UserID, info.CreateTime = "g", "u", -1700000000123
    info.ProductName, info.ProductDesc, info.Ratio, info.paramStr, info.RoleCapability = "p", "d", "r", "s", "c")");
  const Vell::Json parsed = Vell::Json::Parse(Eval<std::string>("info:GetJson()"));
  std::vector<std::string> keys;
  for (const auto& [key, value] : parsed.Members()) keys.push_back(key);
  // Members come in the order of the text, so this fixes the order of the keys as well as their
  // names.
  EXPECT_THAT(keys, ElementsAre("ZoneID", "ZoneName", "RoleID", "RoleName", "RoleLevel", "Currency", "Diamond", "VIP",
                                "GuildName", "UserID", "CreateTime", "ProductName", "ProductDesc", "Ratio", "paramStr",
                                "roleCapability"));
  EXPECT_EQ(parsed["ZoneID"].AsInteger(), -3);
  EXPECT_EQ(parsed["RoleName"].AsText(), "say \"hi\"\\\n");
  EXPECT_EQ(parsed["ZoneName"].AsText(), "东");
  EXPECT_EQ(parsed["CreateTime"].AsText(), "-1700000000123");
  EXPECT_EQ(parsed["roleCapability"].AsText(), "c");
  // RoleName holds a line break, so this passes only if it is written as an escape and the record
  // stays on one line.
  EXPECT_THAT(Eval<std::string>("info:GetJson()"), Not(HasSubstr("\n")));

  // A text is absent until it is set, and a script may make it absent again: both are written as empty strings.
  Run("assert(ChannelUserInfo.New().GuildName == nil) info.GuildName = nil");
  EXPECT_EQ(Vell::Json::Parse(Eval<std::string>("info:GetJson()"))["GuildName"].AsText(), "");
  // Clearing one text must leave the others as they were, so UserID still holds the "u" set above.
  EXPECT_EQ(Vell::Json::Parse(Eval<std::string>("info:GetJson()"))["UserID"].AsText(), "u");
}

}  // namespace
}  // namespace Halcyra
