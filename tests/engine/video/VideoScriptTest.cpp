/*
 * Runs a script against a video player spawned from a template, with path and player passed as
 * globals. The film has 5 pictures, so the listener must find frame 4; until it runs, `last` is
 * nil and the comparison false.
 */
#include "engine/application/Application.h"
#include "engine/video/VideoPlayer.h"
#include "support/Media.h"
#include "support/lua/ScriptTest.h"

using VideoScriptTest = Testing::ScriptTest;

TEST_F(VideoScriptTest, AScriptPlaysATemplatesVideoAndHearsItsEnd) {
  const std::string path = Vell::Application::PersistentDataPath() + "/film.mov";
  Testing::WriteVideo(path, 5);
  SetGlobal("path", path);
  SetGlobal("player", Spawn(R"({"components": [{"type": "VideoPlayer"}]})").GetComponent<Vell::VideoPlayer>());
  Run(R"(
    player.Url = path
    player.LoopPointReached:AddListener(function(self) last = self.Frame end)
    player:Play()
  )");
  EXPECT_TRUE(StepUntil([&] { return Eval<bool>("last == 4"); }));
}
