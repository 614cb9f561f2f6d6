#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>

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
    return connection;
  }

  std::string Cipher(std::string bytes) const {
    for (size_t index = 0; !key.empty() && index < bytes.size(); ++index) bytes[index] ^= key[index % key.size()];
    return bytes;
  }

  /// Sends one request and reads the one answer, both enciphered once a key is set.
  Json Ask(Loopback::Connection& link, const Json& request) const {
    link.Write(Loopback::Frame(Cipher(request.dump())));
    const auto header = link.Read(4);
    if (!header) return nullptr;
    size_t length = 0;
    for (size_t index = 4; index-- > 0;) length = length << 8 | static_cast<unsigned char>((*header)[index]);
    const auto payload = link.Read(length);
    return payload ? Json::parse(Cipher(*payload)) : nullptr;
  }

  void SendKey(Loopback::Connection& link) {
    for (int index = 0; index < 256; ++index) key += static_cast<char>(index * 37 + 11);
    link.Write(Loopback::Frame("\xFF\xFF\xFF\xFF" + key));
  }

  Testing::TempFolder folder;
  pid_t server = 0;
  bool stopped = false;
  std::string announced;
  int httpPort = 0;
  int gamePort = 0;
  std::string key;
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
  const auto link = Dial(gamePort);
  ASSERT_TRUE(link);
  EXPECT_EQ(Ask(*link, {{"op", "login"}, {"name", "Li"}}).value("op", ""), "refused");

  SendKey(*link);
  const Json welcome = Ask(*link, {{"op", "login"}, {"name", "李逍遥 Li"}});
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
  for (const auto& [request, op] : cases) EXPECT_EQ(Ask(*link, request).value("op", ""), op) << request.dump();
}

}  // namespace
