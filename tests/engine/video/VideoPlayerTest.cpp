/*
 * Plays a short film of 30 pictures, written to disk by the fixture, and checks the events that
 * follow. Listeners added in the constructor append them to `seen` as text, a picture by its
 * index. RunTo steps the engine until the latest entry is the wanted one, after which tests
 * compare the list for order and number.
 */
#include "engine/video/VideoPlayer.h"

#include <fstream>
#include <sstream>

#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Texture2D.h"
#include "engine/video/VideoClip.h"
#include "support/EngineTest.h"
#include "support/Media.h"

using namespace Vell;

class VideoPlayerTest : public Testing::EngineTest {
 protected:
  VideoPlayerTest() {
    Testing::WriteVideo(path, 30);
    player.SetUrl("file://" + path);
    player.prepared.Add([this](VideoPlayer&) { seen.emplace_back("prepared"); });
    player.frameReady.Add([this](VideoPlayer&, int64_t index) { seen.push_back(std::to_string(index)); });
    player.loopPointReached.Add([this](VideoPlayer&) { seen.emplace_back("end"); });
    player.errorReceived.Add([this](VideoPlayer&, const std::string&) { seen.emplace_back("error"); });
  }

  // Looks at the last entry alone, so an event followed by another within the same step goes
  // unnoticed.
  bool RunTo(const std::string& event) {
    return StepUntil([&] { return !seen.empty() && seen.back() == event; });
  }
  std::string Bytes() const { return (std::stringstream() << std::ifstream(path).rdbuf()).str(); }

  std::string path = Application::PersistentDataPath() + "/film.mov";
  VideoPlayer& player = NewWith<VideoPlayer>();
  std::vector<std::string> seen;
};

TEST_F(VideoPlayerTest, PlaysEveryPictureUprightWithSoundAndThenEnds) {
  player.SetAudioSource(NewWith<AudioSource>());
  float loudest = 0;
  player.frameReady.Add([&](VideoPlayer&, int64_t index) {
    EXPECT_NEAR(player.GetTexture()->GetPixel(30, 40).g, Testing::VideoGrey(static_cast<int>(index)), 0.02);
    // The film is black near its lower edge, so a picture drawn upside down would fail here.
    EXPECT_NEAR(player.GetTexture()->GetPixel(30, 5).g, 0, 0.02);
    loudest = std::max(loudest, Testing::MixedLevel());
  });
  player.Play();
  ASSERT_TRUE(RunTo("end"));
  std::vector<std::string> expected{"prepared"};
  for (int index = 0; index < 30; ++index) expected.push_back(std::to_string(index));
  expected.emplace_back("end");
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(player.FrameCount(), 30);
  EXPECT_FLOAT_EQ(player.FrameRate(), 30);
  EXPECT_GT(loudest, 0.15);
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  EXPECT_TRUE(RunTo("0"));
}

TEST_F(VideoPlayerTest, AClipSeeksBetweenKeyFramesAndLoops) {
  player.SetClip(Create<VideoClip>(Bytes()));
  player.SetLoop(true);
  // Set before Prepare, this decides which picture comes first; without Play, none follows it in
  // the next ten steps.
  player.SetFrame(17);
  player.Prepare();
  ASSERT_TRUE(RunTo("17"));
  Step(10);
  EXPECT_THAT(seen, testing::ElementsAre("prepared", "17"));
  EXPECT_NEAR(player.GetTexture()->GetPixel(30, 40).g, Testing::VideoGrey(17), 0.02);
  player.Play();
  // Picture 1 after the end shows that a second round has begun.
  EXPECT_TRUE(RunTo("end") && RunTo("1"));
}

TEST_F(VideoPlayerTest, ASourceThatCannotBePlayedReportsOneError) {
  for (const std::string& bytes : {std::string(4000, 'x'), Bytes().substr(0, 300), Testing::ToneFile(1)}) {
    player.SetClip(Create<VideoClip>(bytes));
    player.Play();
    ASSERT_TRUE(RunTo("error"));
    // Gives a second error time to turn up; emptying `seen` then lets the next source start
    // afresh.
    Step(3);
    EXPECT_THAT(std::exchange(seen, {}), testing::ElementsAre("error"));
  }
  // The path itself plays, so it is the prefix that has to make this fail.
  player.SetUrl("concat:" + path);
  player.Play();
  EXPECT_TRUE(RunTo("error"));
}

TEST_F(VideoPlayerTest, AListenerMayDestroyThePlayer) {
  // The fixture's own listener still records the 0. From then on `player` refers to a destroyed
  // object, so the rest reads `seen` alone.
  player.frameReady.Add([](VideoPlayer& self, int64_t) { DestroyImmediate(self.GetGameObject()); });
  player.Play();
  ASSERT_TRUE(RunTo("0"));
  Step(5);
  EXPECT_EQ(seen.back(), "0");
}
