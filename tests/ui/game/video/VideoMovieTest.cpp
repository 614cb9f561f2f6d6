/*
 * Plays a generated movie through a VideoMovie and checks the screen, the player and the Lua
 * callbacks. The fixture writes the video, shows the panel and installs callbacks that append
 * names to the Lua table seen. Events joins that table into one string, and RunTo steps until the
 * string ends as wanted. The tests then compare the whole string, so both the order and the number
 * of events count.
 */
#include <string>

#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "support/Media.h"
#include "support/Pixels.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/game/Register.h"
#include "ui/game/video/VideoMovie.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::ElementsAre;

/// A 64 x 48 video of 60 pictures at 30 a second, shown on a raw image that fills the screen's lower left corner.
class VideoMovieTest : public FrameworkTest {
 protected:
  VideoMovieTest() {
    RegisterUIGame();
    WriteVideo(path, 60);
    panel = &ShowPanel(R"({"components": [{"type": "Canvas"}],
      "children": [{"name": "Movie", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [64, 48]},
        {"type": "RawImage"}, {"type": "AudioSource"}, {"type": "VideoPlayer"},
        {"type": "VideoMovie", "rawImage": "@Movie", "audioSource": "@Movie"}]}]})");
    // Pictures arrive many times, so the playing callback notes one only when the last entry is
    // something else. A whole run thus leaves a single "frame", and a picture after the end adds a
    // new one.
    Run(R"(
      movie = panel:GetComponentInChildren(VideoMovie)
      seen = {}
      movie:SetPlayerPlayCallBack(function(player) seen[#seen + 1] = "prepared" end)
      movie:SetVideoPlayingCallBack(function(player) if seen[#seen] ~= "frame" then seen[#seen + 1] = "frame" end end)
      movie:SetPlayEndOrPlayLoopCallBack(function(player) seen[#seen + 1] = "end" end)
      movie:SetPlayerErrorCallBack(function(player, message) seen[#seen + 1] = "error" end)
      function events() return table.concat(seen, ",") end)");
  }
  std::string Events() { return Eval<std::string>("events()"); }
  // Compares only the tail: with "prepared,frame,end" logged, "end" already matches, while
  // "end,frame" needs another picture.
  bool RunTo(const std::string& last) {
    return StepUntil([&] {
      const std::string events = Events();
      return events.size() >= last.size() && events.ends_with(last);
    });
  }

  std::string path = Application::PersistentDataPath() + "/intro.mov";
  GameObject* panel = nullptr;
};

TEST_F(VideoMovieTest, ARealVideoPlaysIntoTheRawImageWithItsCallbacksInOrder) {
  auto& movie = *panel->GetComponentInChildren<VideoMovie>();
  EXPECT_EQ(movie.GetTime(), 0);  // No frame rate yet.
  EXPECT_FALSE(panel->GetComponentInChildren<UI::RawImage>()->Enabled());
  Run(fmt::format("movie:SetVideoClip('file://{}', true)", path));
  ASSERT_TRUE(StepUntil([&] { return Events().find("frame") != std::string::npos; }));
  Step(5);
  // Sampled before the end is awaited, since the brightness check needs an early picture to
  // compare with. Height 40 lies in the upper half of the 48 rows, counted from the bottom, and
  // height 5 in the lower.
  const Color early = ScreenPixel(30, 40);
  ASSERT_TRUE(RunTo("end"));
  Step();
  EXPECT_EQ(Events(), "prepared,frame,end");
  // 60 pictures at 30 a second last 2 seconds.
  EXPECT_EQ(movie.GetTime(), 2);
  // The upper half lightens from picture to picture; the lower half stays black.
  EXPECT_GT(ScreenPixel(30, 40).g, early.g + 0.2F);
  EXPECT_THAT(ScreenPixel(30, 5), IsColor(Color::Black, 6));

  // Seeking after the end brings pictures again; second 1 at 30 a second is picture 30.
  movie.SetTime(1);
  ASSERT_TRUE(RunTo("end,frame"));
  EXPECT_EQ(panel->GetComponentInChildren<VideoPlayer>()->Frame(), 30);
}

TEST_F(VideoMovieTest, ASourceSetBeforeTheStartWaitsForItAndAnAddressWins) {
  GameObject& later = Spawn(R"({"components": [{"type": "RectTransform"}, {"type": "RawImage"},
    {"type": "VideoPlayer"}, {"type": "VideoMovie", "rawImage": "@."}]})");
  // Switched off before any step, so the component has not started when its sources are set; the
  // empty address below shows that they wait.
  later.SetActive(false);
  auto& movie = *later.GetComponent<VideoMovie>();
  movie.SetVideoClip(Ref<VideoClip>(), false);
  movie.SetVideoClip("file://" + path, true);
  EXPECT_EQ(later.GetComponent<VideoPlayer>()->Url(), "");
  later.SetActive(true);
  Step();
  EXPECT_EQ(later.GetComponent<VideoPlayer>()->Url(), "file://" + path);
  EXPECT_TRUE(StepUntil([&] { return later.GetComponent<VideoPlayer>()->IsPlaying(); }));
  EXPECT_TRUE(later.GetComponent<UI::RawImage>()->Enabled());
}

TEST_F(VideoMovieTest, ACorruptVideoReachesTheErrorCallbackAndAMissingOneKeepsIt) {
  const std::string broken = Application::PersistentDataPath() + "/broken.mov";
  Files::Write(broken, std::string(4000, 'x'));
  // Passing nil leaves the fixture's callback in place, which is why "error" still arrives below.
  Run("movie:SetPlayerErrorCallBack(nil)");
  Run(fmt::format("movie:SetVideoClip('file://{}', true)", broken));
  ASSERT_TRUE(RunTo("error"));
  // Further steps give a repeated report of the same failure the time to show up.
  Step(3);
  EXPECT_EQ(Events(), "error");
  EXPECT_EQ(Eval<int>("movie:GetTime()"), 0);
  EXPECT_TRUE(TakeErrors().empty());

  // A file that is no bundle fails to the caller without calling back.
  EXPECT_THAT(
      Eval<std::string>(fmt::format(
          "select(2, pcall(movie.LoadVideoClicp, movie, '{}', function() seen[#seen + 1] = 'clip' end))", broken)),
      ::testing::HasSubstr("no loadable asset bundle"));
  TakeErrors();
  EXPECT_EQ(Events(), "error");
  EXPECT_EQ(Eval<std::string>("VideoMovie.GetFilePath2('a.mp4')"), Application::DataPath() + "!assets/a.mp4");
}

}  // namespace
}  // namespace Testing
