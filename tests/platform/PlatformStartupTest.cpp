#include "core/startup/Channel.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "platform/android/ChannelAgent.h"
#include "platform/android/SdkScheduler.h"
#include "platform/host/JavaBridge.h"
#include "support/client/ClientTest.h"

namespace Halcyra {
namespace {

using namespace testing;

class PlatformStartupTest : public Testing::ClientTest {};

TEST_F(PlatformStartupTest, TheDesktopHostAnswersTheChannelAndTheDevice) {
  Start();
  EXPECT_NE(SdkScheduler::Instance(), nullptr);
  EXPECT_EQ(Eval<std::string>("ChannelAgent.GetChannelID()"), "desktop");
  EXPECT_EQ(Channel::Instance().id(), "desktop");
  // The asset key is the channel's to give; this one gives none, so packaged files are plain.
  ASSERT_TRUE(Channel::Instance().encryptKey);
  EXPECT_EQ(Channel::Instance().encryptKey(), "");
  // MatchesRegex must match the whole text, so the id is either exactly 32 lower-case hex digits
  // or the word desktop.
  EXPECT_THAT(Channel::Instance().deviceId(), MatchesRegex("[0-9a-f]{32}|desktop"));
  EXPECT_EQ(Eval<std::string>("DeviceTool.GetDeviceID()"), Channel::Instance().deviceId());
}

TEST_F(PlatformStartupTest, AHostWithoutWhatStartUpNeedsStopsTheStart) {
  auto agent = std::make_shared<JavaObject>(ChannelAgent::JavaClassName);
  // The agent can be obtained and given its listener, but getChannelID is not defined, so that
  // name must appear in the error.
  agent->Define("setEventListener", [](const JavaArgs&) { return JavaValue(); });
  JavaClass::Register(ChannelAgent::JavaClassName)->Define("getInstance", [agent](const JavaArgs&) {
    return JavaValue(agent);
  });
  Pack();
  EXPECT_THAT([&] { Launch(); }, ThrowsMessage<Vell::Error>(AllOf(HasSubstr("The Java side cannot start the game"),
                                                                  HasSubstr("getChannelID"))));
}

TEST_F(PlatformStartupTest, ALoginTokenReachesTheScriptsButNoLogAndNoFile) {
  Start();
  Run(R"(
    ChannelAgent.LoginEvent:AddListener(function(json) record = json end)
    local info = ChannelUserInfo.New()
    info.RoleName = "Wen"
    ChannelAgent.Login(info))");
  // The login answer comes through the event during later steps, not from the Login call itself.
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("record ~= nil"); }));
  const Vell::Json record = Vell::Json::Parse(Eval<std::string>("record"));
  EXPECT_EQ(record["uid"].AsText(), "Wen");
  const std::string token = record["token"].AsText();
  ASSERT_THAT(token, MatchesRegex("[0-9a-f]{32}"));

  Run("print('logged in')");
  // The restart and the steps after it give the token more chances to be written before the
  // search.
  Restart();
  Step(5);
  for (const auto* lines : {&infos, &warnings}) {
    for (const std::string& line : *lines) EXPECT_THAT(line, Not(HasSubstr(token)));
  }
  // Completes the log check: infos and warnings were searched above, and here there must be no
  // errors at all.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // Searches everything under the test's folder, not just known file names, so a new file that
  // held the token would be found too.
  for (const std::string& file : Vell::Files::List(folder.Path())) {
    EXPECT_THAT(Vell::Files::Read(folder.Path(file)), Not(HasSubstr(token))) << file;
  }
}

}  // namespace
}  // namespace Halcyra
