#include <sys/stat.h>

#include "engine/application/Preferences.h"
#include "engine/base/Files.h"
#include "platform/host/RecordingWindowSystem.h"
#include "platform/lobbies/WebLoginLobbies.h"
#include "support/client/ClientTest.h"

namespace Halcyra {
namespace {

using namespace testing;
using Testing::RecordingWindowSystem;

/// A login browser that prints its record, an empty line and a second record, then stays open.
constexpr const char* Browser = R"(#!/bin/sh
echo 'uid=7;token=s3cr3t'
echo
printf 'uid=7;token=n3xt\r\n'
exec sleep 30
)";

class WebLoginLobbyTest : public Testing::ClientTest {
 protected:
  void StartWithBrowser(const char* script) {
    windows = &RecordingWindowSystem::Install();
    Start({{"game.json", R"({"edition": "windows", "productName": "Game_wn1"})"},
           {"lua/lib/startup.lua", "function ShowWebbrowserLogin() shown = (shown or 0) + 1 end"}});
    if (script) {
      const std::string path = folder.Path("game/") + WebLoginLobby::BrowserPath;
      Vell::Files::Write(path, script);
      chmod(path.c_str(), 0755);
    }
  }

  RecordingWindowSystem* windows = nullptr;
};

TEST_F(WebLoginLobbyTest, TheBrowsersLinesBecomeTheRunOnlyLoginAndTheBrowserEndsAtExit) {
  StartWithBrowser(Browser);
  // The browser's window, which the lobby puts into the foreground window.
  windows->windows[300] = {.className = "Browser", .title = "LoginBrowser"};
  windows->order.push_back(300);
  const Halcyra::WindowHandle foreground = windows->Foreground();
  Run("PCWn1.Instance:OnLogin()");
  EXPECT_THAT(windows->calls, Contains("SetParent 300 " + std::to_string(foreground)));
  ASSERT_TRUE(StepUntil([&] { return Eval<int>("shown or 0") == 2; }));
  EXPECT_EQ(Vell::Preferences::GetString("morlen_launch_arguments"), "uid=7;token=n3xt");
  EXPECT_THAT(infos, Contains(HasSubstr("Received event data form external process")));
  EXPECT_TRUE(PCWn1::Instance().IsBrowserRunning());

  // One browser at a time.
  Run("PCWn1.Instance:OnLogin()");
  EXPECT_THAT(infos, Contains(HasSubstr("process has already been start")));

  PCWn1::Instance().GameExit();
  EXPECT_FALSE(PCWn1::Instance().IsBrowserRunning());
  for (const auto* lines : {&infos, &warnings}) {
    for (const std::string& line : *lines) EXPECT_THAT(line, Not(HasSubstr("token=")));
  }
  Vell::Preferences::Save();
  EXPECT_THAT(Vell::Files::Read(folder.Path("data/preferences.json")), Not(HasSubstr("s3cr3t")));
}

TEST_F(WebLoginLobbyTest, AMissingBrowserIsLoggedWithItsPlace) {
  StartWithBrowser(nullptr);
  Run("PCWn4.Instance:OnLogin()");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_THAT(errors[0], AllOf(HasSubstr("error:"), HasSubstr("WorkingDirectory:"),
                               HasSubstr("FileName:" + folder.Path("game/") + WebLoginLobby::BrowserPath)));
  EXPECT_FALSE(PCWn4::Instance().IsBrowserRunning());
}

}  // namespace
}  // namespace Halcyra
