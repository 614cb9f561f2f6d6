/*
 * Speaks raw bytes over loopback TCP sockets to the HTTP and WebSocket servers that other tests
 * use, so that no client library hides what really goes over the wire. Dial opens a connection,
 * Ask sends a GET on one, and ReadThrough stops at a known point in the stream so that a test can
 * act there. Each test owns its server and takes the port from it.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "server/HttpServer.h"
#include "server/WebSocketServer.h"
#include "support/TempFolder.h"

namespace Loopback {
namespace {

using namespace testing;
using namespace std::string_literals;

// The Connection takes the descriptor before connecting, so a refused attempt frees it too and
// gives null.
std::unique_ptr<Connection> Dial(int port) {
  auto connection = std::make_unique<Connection>(socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(connection->Descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address)) return nullptr;
  return connection;
}

std::unique_ptr<Connection> Ask(const HttpServer& server, const std::string& target) {
  auto connection = Dial(server.Port());
  connection->Write("GET " + target + " HTTP/1.1\r\nHost: here\r\n\r\n");
  return connection;
}

// Reads single bytes so that nothing past `end` is consumed; the next read starts right behind it.
void ReadThrough(Connection& connection, std::string_view end) {
  for (std::string seen; !seen.ends_with(end);) seen += connection.Read(1).value();
}

TEST(HttpServer, ServesItsFolderAndNothingOutsideIt) {
  Testing::TempFolder folder;
  folder.Write("served/a b", "inside");
  const std::string secret = folder.Write("secret", "outside");
  HttpServer server(folder.Path("served"));

  // "%20" must become the space in "a b", and "%2B" a plus that is not then read as a space.
  EXPECT_THAT(Ask(server, "/a%20b?v=1%2B1")->ReadToEnd(), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\ninside")));
  EXPECT_THAT(server.Requests().at(0).query, ElementsAre(Pair("v", "1+1")));
  // The second target decodes to "/x/../../secret", which climbs out only if dots are resolved
  // after decoding.
  for (const std::string& target : {"/../secret"s, "/x/%2e%2e/%2e%2e/secret"s, "/" + secret, "/"s, "/missing"s}) {
    EXPECT_THAT(Ask(server, target)->ReadToEnd(), StartsWith("HTTP/1.1 404")) << target;
  }
}

TEST(HttpServer, AFaultSpoilsOneAnswerOnly) {
  HttpServer server;
  server.Route("/file", "0123456789");
  // CutAfter still announces all 10 bytes but sends "0123"; after a reset, fewer bytes than the 4
  // may arrive, so only the fifth is ruled out.
  const std::pair<Fault, Matcher<std::string>> cases[] = {
      {Fault::Status(500), StartsWith("HTTP/1.1 500")},
      {Fault::CutAfter(4), AllOf(HasSubstr("Content-Length: 10"), EndsWith("\r\n0123"))},
      {Fault::ResetAfter(4), Not(HasSubstr("01234"))},
      {Fault::Trickle(), EndsWith("\r\n0123456789")},
      {Fault::Garbage(), Not(StartsWith("HTTP"))},
  };
  for (const auto& [fault, answer] : cases) {
    server.Fail("/file", fault);
    EXPECT_THAT(Ask(server, "/file")->ReadToEnd(), answer);
    // A fault set without a count is spent by one request, so the second gets the whole body.
    EXPECT_THAT(Ask(server, "/file")->ReadToEnd(), EndsWith("\r\n0123456789"));
  }
}

TEST(HttpServer, AStalledAnswerGoesOnWhenResumedAndEndsWithTheServer) {
  auto server = std::make_unique<HttpServer>();
  server->Route("/file", "abcdef");
  // The count of 2 stalls both requests below, each after "abc".
  server->Fail("/file", Fault::StallAfter(3), 2);

  const auto resumed = Ask(*server, "/file");
  ReadThrough(*resumed, "abc");
  server->Resume();
  EXPECT_EQ(resumed->ReadToEnd(), "def");

  const auto abandoned = Ask(*server, "/file");
  ReadThrough(*abandoned, "abc");
  // Destroying the server must end the stalled connection, or this read would never return.
  server.reset();
  EXPECT_EQ(abandoned->ReadToEnd(), "");
}

// The temporary RefusingPort lives until the full expression ends, and so throughout the dialling.
TEST(RefusingPort, RefusesConnections) { EXPECT_EQ(Dial(RefusingPort().Port()), nullptr); }

TEST(WebSocketServer, AnswersMessagesAndCloses) {
  WebSocketServer server([](WebSocketServer& self, const std::string& message) { self.Send(message + "!"); });
  const auto client = Dial(server.Port());
  client->Write(
      "GET /lobby HTTP/1.1\r\nHost: here\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  ReadThrough(*client, "\r\n\r\n");

  // 0x81 is a final text frame and 0x82 the mask bit with a length of 2; the mask's four bytes and
  // the payload follow. The `s` suffix keeps the NUL bytes, which would end a plain literal.
  client->Write("\x81\x82\0\0\0\0hi"s);
  EXPECT_EQ(client->Read(5), "\x81\x03hi!");
  EXPECT_THAT(server.Targets(), ElementsAre("/lobby"));
  EXPECT_THAT(server.Messages(), ElementsAre("hi"));

  server.Close();
  // 0x88 is a close frame with two bytes of payload, 0x03E8, which is status 1000, a normal
  // closure.
  EXPECT_EQ(client->Read(4), "\x88\x02\x03\xE8");
}

}  // namespace
}  // namespace Loopback
