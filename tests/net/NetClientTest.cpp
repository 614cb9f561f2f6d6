#include <future>

#include "engine/base/Error.h"
#include "net/NetTest.h"
#include "net/NetworkInfo.h"
#include "support/StallingLookup.h"

namespace Halcyra {
namespace {

using namespace testing;
using Loopback::Connection;
using Loopback::Frame;
using Vell::Error;

class NetClientTest : public Testing::NetTest {
 protected:
  /// More than the system buffers, so that it is still in flight while the server does not read.
  static std::string Huge() { return Pattern(32 << 20); }

  static std::string Pattern(size_t size) {
    std::string bytes = "0123456789abcdefghijk";
    while (bytes.size() < size) bytes += bytes;
    return bytes.substr(0, size);
  }

  /// Waits for the disconnect event, then long enough for a second one to show.
  void ExpectOneDisconnect() {
    EXPECT_TRUE(StepUntil([&] { return disconnects > 0; }));
    int frames = 0;
    StepUntil([&] { return ++frames > 20; });
    EXPECT_EQ(disconnects, 1);
  }
};

TEST_F(NetClientTest, FramesArriveWholeAndInOrderHoweverTheyAreSplit) {
  client->SetReadLength(1000);
  const auto server = Open();
  const std::string large = Pattern(50'000);
  const std::jthread sender([&] {
    server->Trickle(Frame("one byte at a time") + Frame(""));
    server->Write(Frame("a") + Frame(large) + Frame("z"));
  });
  ASSERT_TRUE(AwaitMessages(5));
  EXPECT_THAT(messages, ElementsAre("one byte at a time", "", "a", large, "z"));
}

TEST_F(NetClientTest, AChunkIsDeliveredInOneFrameEvenWhenAListenerThrows) {
  client->ReceiveEvent().Add([](std::string_view, uint32_t length) { throw Error("bad {}", length); });
  const auto server = Open();
  server->Write(Frame("a") + Frame("bb"));
  ASSERT_TRUE(AwaitMessages(1));
  EXPECT_THAT(messages, ElementsAre("a", "bb"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("[NetClient]ProcessReadBuffer, Exception, Vell.Error: bad 1", EndsWith("bad 2")));
}

TEST_F(NetClientTest, AListenerMayReplaceTheBufferDisconnectAndDropTheClient) {
  const auto server = Open();
  client->StartReceive();
  client->SetReadLength(1);
  client->ReceiveEvent().Add([&](std::string_view message, uint32_t) {
    client->SetReadLength(8);
    client->Disconnect();
    client->Clear();
    client.reset();
    EXPECT_EQ(message, "last words");
  });
  server->Write(Frame("last words"));
  ExpectOneDisconnect();
  EXPECT_EQ(server->ReadToEnd(), "");
}

TEST_F(NetClientTest, EachWayForTheServerToFailGivesOneDisconnect) {
  const std::pair<void (*)(Connection&), Matcher<std::vector<std::string>>> cases[] = {
      {[](Connection& server) { server.Close(); }, IsEmpty()},
      {[](Connection& server) {
         server.Write(Frame("cut").substr(0, 6));
         server.Close();
       },
       IsEmpty()},
      {[](Connection& server) { server.Reset(); }, ElementsAre(StartsWith("Socket receive: "))},
      {[](Connection& server) { server.Write("\xFD\xFF\xFF\xFF"); }, ElementsAre(HasSubstr("above the limit"))},
      {[](Connection& server) { server.Write("HTTP/1.1 400"); }, ElementsAre(HasSubstr("above the limit"))},
  };
  for (const auto& [fail, errors] : cases) {
    Renew();
    const auto server = Open();
    fail(*server);
    ExpectOneDisconnect();
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(TakeErrors(), errors);
  }
}

TEST_F(NetClientTest, AResetThatFailsASendAndAReceiveGivesOneDisconnect) {
  const auto server = Open();
  client->SendMsg(Huge(), [] { ADD_FAILURE(); });
  server->Reset();
  ExpectOneDisconnect();
  EXPECT_THAT(TakeErrors(), SizeIs(Le(1)));
}

TEST_F(NetClientTest, QueuedFramesFollowAShortWriteInOrderAndEachReportsOnce) {
  const auto server = Open();
  const std::string huge = Huge();
  std::string sent;
  client->SendMsg(huge, [&] { sent += 'h'; });
  client->SendMsg("a", [] { throw Error("delegate"); });
  client->SendMsg("", [&] { sent += 'e'; });
  Step(3);
  EXPECT_EQ(sent, "");

  const std::string expected = Frame(huge) + Frame("a") + Frame("");
  auto received = std::async(std::launch::async, [&] { return server->Read(expected.size()); });
  EXPECT_TRUE(StepUntil([&] { return sent == "he"; }));
  EXPECT_TRUE(received.get() == expected);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("delegate")));
}

TEST_F(NetClientTest, DisconnectFinishesTheFrameInFlightAndThenWritesTheQueue) {
  const auto server = Open();
  const std::string huge = Huge();
  client->SendMsg(huge);
  client->SendMsg("bye", [] { ADD_FAILURE(); });
  auto received = std::async(std::launch::async, [&] { return server->ReadToEnd(); });
  client->Disconnect();
  client->Disconnect();
  EXPECT_TRUE(received.get() == Frame(huge) + Frame("bye"));
  ExpectOneDisconnect();
}

TEST_F(NetClientTest, DisconnectGivesUpAfterTheSendTimeoutAndStillCloses) {
  const auto server = Open();
  client->SetKeepAlive(1, 1500, 0);
  client->SetSendTimeout(30);
  EXPECT_EQ(client->SendTimeout(), 30);
  client->SendMsg(Huge());
  client->Disconnect();
  ExpectOneDisconnect();
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[NetClient]Socket disconnect: ")));
}

TEST_F(NetClientTest, AFailedConnectReportsFalseAndRaisesNothing) {
  const Loopback::RefusingPort refusing;
  const std::tuple<const char*, int, const char*, bool> cases[] = {
      {"127.0.0.1", refusing.Port(), "[NetClient]Socket receive: ", false},
      {"127.0.0.1", 65536 + listener.Port(), "[NetClient]Connect failed: ", false},
      {"no..such..host", 80, "[NetClient]Connect failed: can not resolve DNS.", true},
  };
  for (const auto& [host, port, error, mayTryAgain] : cases) {
    Renew();
    EXPECT_FALSE(Connect(port, host));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(error)));
    EXPECT_EQ(Connect(listener.Port()), mayTryAgain);
    EXPECT_EQ(disconnects, 0);
  }
}

TEST_F(NetClientTest, ASecondConnectDuringTheFirstAnswersFalseAtOnce) {
  std::vector<bool> outcomes;
  const auto record = [&](bool connected) { outcomes.push_back(connected); };
  client->Connect("127.0.0.1", listener.Port(), record);
  client->Connect("127.0.0.1", listener.Port(), record);
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(NetClientTest, MisuseIsAnErrorAndEverySendOnAClosedClientReportsTheLoss) {
  EXPECT_THROW(client->SendMsg("x"), Error);
  EXPECT_THROW(client->Disconnect(), Error);
  EXPECT_THROW(client->SetKeepAlive(1, 1, 1), Error);
  EXPECT_THROW(client->ReceiveTimeout(), Error);
  EXPECT_THROW(client->SetReadLength(0), Error);

  const auto server = Open();
  client->Disconnect();
  client->SendMsg("x");
  client->SendMsg("x");
  EXPECT_EQ(disconnects, 3);

  client->DisconnectEvent().Add([this] { client->SendMsg("again"); });
  EXPECT_THROW(client->SendMsg("x"), Error);
}

TEST_F(NetClientTest, ADroppedClientListensOnUntilTheEngineEnds) {
  const auto server = Open();
  const std::weak_ptr<NetClient> dropped = std::exchange(client, nullptr);
  server->Write(Frame("still there"));
  EXPECT_TRUE(AwaitMessages(1));

  engine.reset();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(server->ReadToEnd(), "");
}

TEST_F(NetClientTest, CloseAllEndsEveryLinkWithoutAWordAndLetsTheDroppedClientsGo) {
  const auto first = Open();
  const std::weak_ptr<NetClient> dropped = std::exchange(client, nullptr);
  Renew();
  const auto second = Open();
  client->SendMsg(Huge());  // still in flight when the link closes

  NetClient::CloseAll();
  EXPECT_EQ(first->ReadToEnd(), "");
  second->ReadToEnd();
  Step(5);
  EXPECT_TRUE(dropped.expired()) << "no receive under way holds it any more";
  EXPECT_EQ(disconnects, 0);
  EXPECT_FALSE(Connect(listener.Port())) << "a closed client is not used again";
  client->SendMsg("lost");
  EXPECT_EQ(disconnects, 0) << "its listeners have gone too";
}

TEST_F(NetClientTest, AHostWhoseLookupNeverAnswersHoldsUpNeitherTheDisconnectNorTheEngineEnd) {
  const Testing::StallingLookup stall;
  std::optional<bool> outcome;
  client->Connect("game.stall.test", 9000, [&](bool connected) { outcome = connected; });
  ASSERT_TRUE(stall.AwaitStalled());
  const std::weak_ptr<NetClient> closed = client;
  NetClient::CloseAll();
  client.reset();
  Step(2);
  EXPECT_TRUE(closed.expired()) << "the lookup under way no longer holds the client";
  EXPECT_FALSE(outcome.has_value()) << "a closed client is not told";

  // A second one still waits for its answer as the engine ends.
  Renew();
  client->Connect("other.stall.test", 9000, [](bool) {});
  client.reset();
  EngineTest::Renew();
  EXPECT_TRUE(stall.Stalled()) << "the engine's end waited for the lookup";
}

TEST(NetworkInfo, TheAddressIsHexadecimalOrEmpty) {
  EXPECT_THAT(NetworkInfo::GetMacAddress(), MatchesRegex("([0-9A-F]{2})*"));
}

}  // namespace
}  // namespace Halcyra
