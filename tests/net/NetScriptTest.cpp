/*
 * Drives the net client from Lua against an echoing loopback server. SetUp connects, sends an
 * enciphered login and waits until its echo is in the Lua table heard, so the tests begin on a
 * live encrypted link. They go on with the same Lua globals, client, handle and heard, which is
 * why the counts they check include that first message.
 */
#include "core/scheduler/Scheduler.h"
#include "net/Register.h"
#include "server/GameServer.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace testing;

/// A script that has sent an enciphered login to an echoing server, and heard it come back.
class NetScriptTest : public Testing::ScriptTest {
 protected:
  void SetUp() override {
    RegisterNet();
    Scheduler::Instance();
    AddNetCallbackConstructors(Lua());
    SetGlobal("port", server.Port());
    Run(R"(
      heard = {}
      client = NetClient.New()
      handle = client:ListenMessage(NetClientExtensions.ReceiveMessageDelegate(table.insert, heard))
      client:ListenDisconnect(function() lost = true end)
      client:Connect("127.0.0.1", port, Halcyra.NetClient.ConnectDelegate(function(connected)
        assert(connected)
        client:StartReceive()
        client:SetIsNeedEncryptMsg(true)
        client:TrySendEncryptKeyToServer()
        client:TrySendEncryptMsg("login\0hero")
      end)))");
    // A fatal failure here makes gtest skip the test body, so no test runs on a half-open link.
    ASSERT_TRUE(Await("#heard == 1"));
  }

  bool Await(std::string_view condition) {
    return StepUntil([&] { return Eval<bool>(condition); });
  }

  Loopback::GameServer server;
};

TEST_F(NetScriptTest, AScriptTalksOverTheEncipheredLinkAndItsListenersComeOff) {
  // The length is given because the text holds a zero byte: 5 + 1 + 4 = 10, where a bare literal
  // would end after "login".
  EXPECT_THAT(server.Messages(), ElementsAre(std::string("login\0hero", 10)));
  Run(R"(
    assert(heard[1] == "login\0hero")
    client:UnlistenMessage(handle)
    client:UnlistenDisconnect(client:ListenDisconnect(function() error("removed") end))
    client.ReceiveEvent:AddListener(function(bytes, length) echoed = client:DecryptMsg(bytes, length) end)
    client:SendMsg(client:EncryptMsg("by hand", 7)))");
  ASSERT_TRUE(Await("echoed == 'by hand'"));
  // The second echo has already come in through ReceiveEvent, so a count still at 1 shows that the
  // removed handle was not called.
  EXPECT_EQ(Eval<int>("#heard"), 1);

  server.CloseConnections();
  EXPECT_TRUE(Await("lost"));
}

TEST_F(NetScriptTest, MisuseIsALuaError) {
  const std::pair<const char*, const char*> cases[] = {
      {"client:EncryptMsg('abc', 4)", "dataLen"},
      {"client:DecryptMsg('abc', -1)", "dataLen"},
      {"client:SetReadLength(-5)", "read length"},
      {"NetClient.New():SendMsg('x')", "no socket"},
      {"NetClient.New().SendTimeout = 5", "no socket"},
      {"client:ClearEncryptKey() client:EncryptMsg('abc', 3)", "no message key"},
  };
  for (const auto& [code, error] : cases) EXPECT_THAT(ErrorOf(code), HasSubstr(error));
}

TEST_F(NetScriptTest, ALinkThatOutlivesItsStateCallsNothing) {
  Run("client:SendMsg('a', function() error('retired') end) client:TrySendEncryptMsg('b')");
  CloseLua();
  // Three messages are the login from SetUp plus 'a' and 'b', and no step was made here between
  // sending those two and closing the Lua state.
  EXPECT_TRUE(StepUntil([&] { return server.Messages().size() == 3; }));
  server.CloseConnections();
  Step(10);
}

}  // namespace
}  // namespace Halcyra
