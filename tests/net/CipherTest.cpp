#include "engine/base/Error.h"
#include "lua/FileReader.h"
#include "lua/LuaState.h"
#include "lua/binding/Runtime.h"
#include "net/NetTest.h"

namespace Halcyra {
namespace {

using namespace testing;
using namespace std::string_literals;
using Cipher = NetClientExtensions;
using CipherTest = Testing::NetTest;

TEST_F(CipherTest, TheKeyFrameCarriesOneKeyUntilItIsCleared) {
  const auto server = Open();
  const auto announce = [&] {
    bool written = false;
    Cipher::TrySendEncryptKeyToServer(*client);
    client->SendMsg("", [&] { written = true; });
    EXPECT_TRUE(StepUntil([&] { return written; }));
    EXPECT_EQ(server->Read(8), "\x04\x01\0\0\xFF\xFF\xFF\xFF"s);
    return server->Read(256 + 4).value().substr(0, 256);
  };

  Cipher::TrySendEncryptKeyToServer(*client);
  Cipher::SetIsNeedEncryptMsg(true);
  Cipher::TrySendEncryptMsg(*client, "plain without a key");
  EXPECT_EQ(server->Read(23), Loopback::Frame("plain without a key"));

  std::string key = announce();
  EXPECT_EQ(announce(), key);
  for (int renewal = 0; renewal < 10; ++renewal) {
    Cipher::ClearEncryptKey();
    const std::string last = std::exchange(key, announce());
    EXPECT_NE(key, last);
    EXPECT_EQ(key.find('\xFF'), std::string::npos);
  }
  Cipher::ClearEncryptKey();
  EXPECT_THROW(Cipher::EncryptMsg(key), Vell::Error);
}

TEST_F(CipherTest, TheServerAndEveryMessageListenerGetPlainTextAndRawListenersDoNot) {
  Loopback::GameServer server;
  std::vector<std::string> second, raw;
  const auto handle = Cipher::ListenMessage(*client, [&](std::string_view each) { second.emplace_back(each); });
  client->ReceiveEvent().Add([&](std::string_view each, uint32_t) { raw.emplace_back(each); });
  ASSERT_TRUE(Connect(server.Port()));
  client->StartReceive();

  const std::vector<std::string> payloads{"log me in, please", "", std::string(603, 'x')};
  Cipher::SetIsNeedEncryptMsg(true);
  Cipher::TrySendEncryptKeyToServer(*client);
  for (const std::string& payload : payloads) Cipher::TrySendEncryptMsg(*client, payload);
  ASSERT_TRUE(AwaitMessages(3));
  EXPECT_EQ(server.Messages(), payloads);
  EXPECT_EQ(messages, payloads);
  EXPECT_EQ(second, payloads);
  EXPECT_THAT(raw, ElementsAre(Ne(payloads[0]), "", Ne(payloads[2])));

  Cipher::UnlistenMessage(*client, handle);
  Cipher::TrySendEncryptMsg(*client, "more");
  ASSERT_TRUE(AwaitMessages(4));
  EXPECT_EQ(second, payloads);
}

TEST_F(CipherTest, AScriptListenerGetsEachPayloadWholeItsErrorsWithATracebackAndGoesWithItsState) {
  Cipher::SetIsNeedEncryptMsg(false);
  auto lua = std::make_unique<Qelua::LuaState>(std::make_shared<Qelua::FileReader>());
  lua->DoString(R"(
    heard = {}
    function Listen(message)
      if message == "fail" then error("refused " .. message) end
      heard[#heard + 1] = message
    end)");
  lua_State* L = lua->GetRuntime().Main();
  Cipher::ListenMessage(*client, lua->Load("return Listen").Call<Cipher::ReceiveMessageDelegate>());
  ASSERT_EQ(client->ReceiveEvent().Count(), 2);

  // The stack of the main thread is left as found, with or without an error, and with a value on it.
  lua_pushinteger(L, 7);
  const int top = lua_gettop(L);
  const std::string withZeros("a\0b\0", 4);
  for (const std::string& payload : {std::string("first"), withZeros, std::string()}) {
    client->ReceiveEvent().Invoke(payload, static_cast<uint32_t>(payload.size()));
    EXPECT_EQ(lua_gettop(L), top);
  }
  EXPECT_THAT([&] { client->ReceiveEvent().Invoke("fail", 4); },
              ThrowsMessage<Qelua::ScriptError>(AllOf(HasSubstr("refused fail"), HasSubstr("stack traceback"))));
  EXPECT_EQ(lua_gettop(L), top);
  EXPECT_TRUE(lua->Load("return #heard == 3 and heard[1] == 'first' and heard[2] == 'a\\0b\\0' and heard[3] == ''")
                  .Call<bool>());
  EXPECT_THAT(messages, ElementsAre("first", withZeros, "", "fail"));

  // The next message finds the state gone: the script's listener comes off, and the native one still hears it.
  lua.reset();
  client->ReceiveEvent().Invoke("after", 5);
  EXPECT_EQ(client->ReceiveEvent().Count(), 1);
  EXPECT_THAT(messages, ElementsAre("first", withZeros, "", "fail", "after"));
}

}  // namespace
}  // namespace Halcyra
