#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "engine/base/Files.h"
#include "server/Connection.h"
#include "server/GameServer.h"
#include "support/TempFolder.h"

namespace {

using Json = nlohmann::json;
using ::testing::HasSubstr;

/// The sample's server as ./run.sh starts it, with its announcement read, and a client of its game protocol.
class SampleServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("update/version.txt", "7");
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    const std::string program = (Vell::Files::ExecutableFolder() / "halcyra-sample-server").string();
    const std::string update = folder.Path("update");
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(update.c_str()), nullptr};
    ASSERT_EQ(posix_spawn(&server, program.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    FILE* announcement = fdopen(ends[0], "r");
    char line[256] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, announcement));
    std::fclose(announcement);
    announced = line;
    ASSERT_EQ(std::sscanf(line, "update=http://127.0.0.1:%d/ server=127.0.0.1:%d\n", &httpPort, &gamePort), 2) << line;
  }

  void TearDown() override {
    if (server > 0 && !stopped) Stop();
  }

  int Stop() {
    stopped = true;
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
    return status;
  }

  static std::unique_ptr<Loopback::Connection> Dial(int port) {
    auto connection = std::make_unique<Loopback::Connection>(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(connection->Descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address)) return nullptr;
    // A server that never answers fails the test instead of hanging it.
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(connection->Descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return connection;
  }

  /// One client of the game protocol, enciphered once it has sent its key.
  struct Player {
    std::unique_ptr<Loopback::Connection> link;
    std::string key;

    std::string Cipher(std::string bytes) const {
      for (size_t index = 0; !key.empty() && index < bytes.size(); ++index) bytes[index] ^= key[index % key.size()];
      return bytes;
    }
    void SendKey() {
      for (int index = 0; index < 256; ++index) key += static_cast<char>(index * 37 + 11);
      link->Write(Loopback::Frame("\xFF\xFF\xFF\xFF" + key));
    }
    void SendRaw(std::string_view payload) const { link->Write(Loopback::Frame(Cipher(std::string(payload)))); }
    void Send(const Json& request) const { SendRaw(request.dump()); }
    /// The next payload from the server, or null when none comes.
    Json Receive() const {
      const auto header = link->Read(4);
      if (!header) return nullptr;
      size_t length = 0;
      for (size_t index = 4; index-- > 0;) length = length << 8 | static_cast<unsigned char>((*header)[index]);
      const auto payload = link->Read(length);
      return payload ? Json::parse(Cipher(*payload)) : nullptr;
    }
    /// Sends one request and reads the one answer.
    Json Ask(const Json& request) const {
      Send(request);
      return Receive();
    }
  };

  /// A player who has logged in under that name and joined the chat, with the keeper's greeting read.
  Player Join(const std::string& name, std::vector<Json>* greeting = nullptr) const {
    Player player{Dial(gamePort), ""};
    player.SendKey();
    EXPECT_EQ(player.Ask({{"op", "login"}, {"name", name}}).value("op", ""), "welcome");
    EXPECT_EQ(player.Ask({{"op", "join"}}).value("op", ""), "joined");
    for (int line = 0; line < 2; ++line) {
      const Json message = player.Receive();
      EXPECT_EQ(message.value("op", ""), "chat");
      if (greeting) greeting->push_back(message);
    }
    return player;
  }

  Testing::TempFolder folder;
  pid_t server = 0;
  bool stopped = false;
  std::string announced;
  int httpPort = 0;
  int gamePort = 0;
};

TEST_F(SampleServerTest, ServesTheUpdateFolderAndStopsCleanlyWhenTold) {
  const auto link = Dial(httpPort);
  ASSERT_TRUE(link);
  link->Write("GET /version.txt HTTP/1.1\r\nHost: here\r\n\r\n");
  EXPECT_THAT(link->ReadToEnd(), HasSubstr("\r\n\r\n7"));
  const int status = Stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_FALSE(Dial(gamePort));
}

TEST_F(SampleServerTest, WelcomesANamedHeroOnlyOverTheEncipheredLink) {
  Player player{Dial(gamePort), ""};
  ASSERT_TRUE(player.link);
  EXPECT_EQ(player.Ask({{"op", "login"}, {"name", "Li"}}).value("op", ""), "refused");

  player.SendKey();
  const Json welcome = player.Ask({{"op", "login"}, {"name", "李逍遥 Li"}});
  EXPECT_EQ(welcome.value("op", ""), "welcome");
  EXPECT_EQ(welcome.value("name", ""), "李逍遥 Li");
  EXPECT_THAT(welcome.value("message", ""), HasSubstr("李逍遥 Li"));
  EXPECT_TRUE(welcome.at("hour").is_number());

  const std::pair<Json, const char*> cases[] = {
      {{{"op", "login"}, {"name", ""}}, "refused"},
      {{{"op", "login"}, {"name", std::string(17, 'a')}}, "refused"},
      {{{"op", "login"}, {"name", "一二三四五六七八九十一二三四五六"}}, "welcome"},  // sixteen characters, 48 bytes
      {{{"op", "login"}, {"name", "tab\there"}}, "refused"},
      {{{"op", "login"}, {"name", 5}}, "refused"},
      {{{"op", "ping"}, {"time", 2.5}}, "pong"},
      {{{"op", "dance"}}, "unknown"},
      {Json::array({1, 2}), "unknown"},
  };
  for (const auto& [request, op] : cases) EXPECT_EQ(player.Ask(request).value("op", ""), op) << request.dump();
}

TEST_F(SampleServerTest, DropsALinkWhenAskedAndTakesTheSameHeroBackOnANewOne) {
  Player first = Join("Li");
  first.Send({{"op", "drop"}});
  EXPECT_FALSE(first.link->ReadToEnd().size()) << "the dropped link still carried bytes";

  // The dropped hero left the chat, so joining again under the same name is not refused.
  Player again = Join("Li");
  EXPECT_EQ(again.Ask({{"op", "ping"}, {"time", 1}}).value("op", ""), "pong");
}

TEST_F(SampleServerTest, RelaysEachChatLineToEveryHeroWhoJoinedUnderTheSpeakersName) {
  std::vector<Json> greeting;
  const Player li = Join("李逍遥 Li", &greeting);
  // The keeper greets each hero with emoji and a link.
  ASSERT_EQ(greeting.size(), 2U);
  EXPECT_EQ(greeting[0].value("from", ""), "云台童子 Keeper");
  EXPECT_THAT(greeting[0].value("text", ""), HasSubstr("[smile]"));
  EXPECT_THAT(greeting[0].value("text", ""), HasSubstr("李逍遥 Li"));
  EXPECT_THAT(greeting[1].value("text", ""), HasSubstr("<button><1>"));

  const Player ming = Join("明 Ming");
  ming.Send({{"op", "say"}, {"text", "你好 [smile]"}});
  for (const Player* hearer : {&li, &ming}) {
    const Json line = hearer->Receive();
    EXPECT_EQ(line, Json({{"op", "chat"}, {"from", "明 Ming"}, {"text", "你好 [smile]"}}));
  }

  // A hero who has not joined cannot speak, and is told so by the room.
  Player stranger{Dial(gamePort), ""};
  stranger.SendKey();
  stranger.Send({{"op", "say"}, {"text", "hello"}});
  const Json notice = stranger.Receive();
  EXPECT_EQ(notice.value("op", ""), "chat");
  EXPECT_EQ(notice.value("from", "?"), "");
  EXPECT_EQ(stranger.Ask({{"op", "join"}}).value("op", ""), "refused");

  // Once a hero has gone, the others still hear each other.
  ming.link->Close();
  li.Send({{"op", "say"}, {"text", "still here"}});
  EXPECT_EQ(li.Receive().value("text", ""), "still here");
}

TEST_F(SampleServerTest, TreatsChatTextAsHostileAndKeepsServing) {
  const Player li = Join("李逍遥 Li");
  const Player ming = Join("明 Ming");
  std::string huge;
  while (huge.size() < 64 * 1024) huge += "<b>[smile]<button>";

  // What one hero says, and what the other hears: markup goes through, bounded; nothing at all for an empty line.
  const std::pair<std::string, std::string> lines[] = {
      {huge, ""},
      {"  tab\there\nand\x7F on \xC2\x85 ", "tab here and  on"},
      {"<color=red>unclosed [nosuch] </b>", "<color=red>unclosed [nosuch] </b>"},
      {" \n\t ", ""},
      {"一二三", "一二三"},
  };
  for (const auto& [said, heard] : lines) ming.Send({{"op", "say"}, {"text", said}});
  for (const Player* hearer : {&li, &ming}) {
    const std::string text = hearer->Receive().value("text", "");
    EXPECT_TRUE(text.starts_with("<b>[smile]<button><b>")) << text;
    EXPECT_TRUE(text.ends_with("…")) << text;
    EXPECT_LE(text.size(), 120 * 3U);
    for (const auto& [said, heard] : std::span(lines).subspan(1)) {
      if (!heard.empty()) {
        EXPECT_EQ(hearer->Receive().value("text", ""), heard) << said;
      }
    }
  }

  // Requests that are not what they should be: each is answered, or dropped, and the server goes on.
  const std::string broken[] = {
      "{\"op\": \"say\", \"text\": \"\xFF\xFE\"}",  // not UTF-8, so not JSON
      "{\"op\": \"say\", \"text\": \"\\ud800\"}",   // a lone surrogate
      "{\"op\": \"say\", \"text\": 5}",
      "{\"op\": 5}",
      "{\"op\": \"ping\", \"time\": \"soon\"}",
      std::string("\0\0\0", 3),
  };
  for (const std::string& payload : broken) ming.SendRaw(payload);
  std::vector<std::string> answers;
  for (int count = 0; count < 4; ++count) answers.push_back(ming.Receive().value("op", ""));
  EXPECT_EQ(answers, (std::vector<std::string>{"unknown", "unknown", "unknown", "pong"}));
  EXPECT_EQ(ming.Receive().value("op", ""), "unknown");
  ming.Send({{"op", "say"}, {"text", "after all that"}});
  EXPECT_EQ(li.Receive().value("text", ""), "after all that");
}

}  // namespace
