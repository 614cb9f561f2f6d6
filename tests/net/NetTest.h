/*
 * Gives net tests a client and a listener in one process, so that a test can act as both ends of
 * the link. Open joins the two: it connects, starts receiving and accepts the server's end. What
 * the client hears collects in messages and disconnects, which Renew resets.
 */
#pragma once

#include "core/scheduler/Scheduler.h"
#include "net/NetClientExtensions.h"
#include "net/Register.h"
#include "server/GameServer.h"
#include "support/EngineTest.h"

namespace Testing {

/// A client that records what it hears, and a port on which the test plays the server.
class NetTest : public EngineTest {
 protected:
  NetTest() {
    Halcyra::RegisterNet();
    Halcyra::Scheduler::Instance();
    Renew();
  }

  // The new client's callbacks write into this fixture, so the records are emptied before it is
  // made and start at zero for it.
  void Renew() {
    messages.clear();
    disconnects = 0;
    client = std::make_shared<Halcyra::NetClient>();
    client->DisconnectEvent().Add([this] { ++disconnects; });
    Halcyra::NetClientExtensions::ListenMessage(*client,
                                                [this](std::string_view each) { messages.emplace_back(each); });
  }

  bool Connect(int port, const std::string& host = "127.0.0.1") {
    // Empty means no answer yet and false means a refused connection, so the wait ends on either
    // result.
    std::optional<bool> outcome;
    client->Connect(host, port, [&](bool connected) { outcome = connected; });
    EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
  }

  /// Connects, starts receiving, and gives the server's end.
  std::unique_ptr<Loopback::Connection> Open() {
    if (!Connect(listener.Port())) throw std::runtime_error("The client did not connect.");
    client->StartReceive();
    return listener.Accept();
  }

  bool AwaitMessages(size_t count) {
    return StepUntil([&] { return messages.size() >= count; });
  }

  Loopback::Listener listener;
  std::shared_ptr<Halcyra::NetClient> client;
  std::vector<std::string> messages;
  int disconnects = 0;
};

}  // namespace Testing
