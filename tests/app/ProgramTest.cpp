#include <sys/wait.h>

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Bitmap.h"
#include "support/client/ClientTest.h"

namespace {

using namespace Vell;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;

/// The first line that holds a text, or an empty one.
std::string LineWith(const std::string& text, std::string_view part) {
  for (const std::string& line : Vell::Strings::Lines(text)) {
    if (line.find(part) != std::string::npos) return line;
  }
  return "";
}

/// Runs the program itself, in the test's folder.
class ProgramTest : public Testing::ClientTest {
 protected:
  ProgramTest() { Pack({{"lua/lib/startup.lua", "started = true"}}); }

  int Execute(std::string_view arguments, std::string_view environment = "") {
    const std::string command = fmt::format("cd '{}' && XDG_DATA_HOME=xdg {} timeout 100 '{}/halcyra' {} >out 2>err",
                                            folder.Path(), environment, Files::ExecutableFolder().string(), arguments);
    const int status = std::system(command.c_str());
    out = Files::Read(folder.Path("out"));
    err = Files::Read(folder.Path("err"));
    return WEXITSTATUS(status);
  }

  int ExecuteScript(std::string_view script, std::string_view more = "") {
    folder.Write("t.lua", script);
    return Execute(fmt::format("--headless --game game --script t.lua {}", more));
  }

  std::string out;
  std::string err;
};

TEST_F(ProgramTest, AScriptThatReturnsGivesStatusZero) {
  EXPECT_EQ(ExecuteScript("assert(started); Wait.Seconds(100); print_log('said', 1); print_warning('careful')"), 0)
      << err;
  EXPECT_THAT(out, HasSubstr("said    1"));
  EXPECT_THAT(out, Not(HasSubstr("careful")));
  EXPECT_THAT(LineWith(err, "careful"), StartsWith("warning: "));
}

TEST_F(ProgramTest, ErrorsOnStandardErrorAreMarkedAndInformationIsNot) {
  EXPECT_EQ(ExecuteScript("print_log('plain'); print_error('bad')"), 0);
  EXPECT_THAT(LineWith(out, "plain"), Not(HasSubstr("error")));
  EXPECT_THAT(LineWith(err, "bad"), StartsWith("error: "));
  EXPECT_EQ(ExecuteScript("error('broken')"), 1);
  EXPECT_THAT(err, StartsWith("error: "));
  EXPECT_EQ(Execute("--game game --wat"), 2);
  EXPECT_THAT(err, StartsWith("halcyra: error: "));
}

TEST_F(ProgramTest, EachGameWithoutAProductNameHasItsOwnDataFolder) {
  const auto dataFolders = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path("xdg/halcyra")))
      names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
  };
  EXPECT_EQ(ExecuteScript("Vell.Preferences.SetString('who', 'first'); Vell.Preferences.Save()"), 0) << err;
  std::filesystem::create_directories(folder.Path("elsewhere"));
  std::filesystem::copy(folder.Path("game"), folder.Path("elsewhere/game"), std::filesystem::copy_options::recursive);
  EXPECT_EQ(Execute("--headless --game elsewhere/game --frames 2"), 0) << err;
  const std::vector<std::string> names = dataFolders();
  ASSERT_EQ(names.size(), 2U);
  EXPECT_THAT(names, Each(MatchesRegex("game-[0-9a-f]{8}")));

  Pack({{"game.json", R"({"productName": "Named/Game"})"}});
  EXPECT_EQ(ExecuteScript("Wait.Frame()"), 0) << err;
  EXPECT_THAT(dataFolders(), Contains("Named_Game"));

  EXPECT_EQ(Execute("--help"), 0);
  EXPECT_THAT(out, HasSubstr("keeps its files in xdg/halcyra/PRODUCT"));
}

TEST_F(ProgramTest, AScriptThatFailsOrNeverEndsGivesStatusOne) {
  EXPECT_EQ(ExecuteScript("Wait.Frame()\nerror('broken')"), 1);
  EXPECT_THAT(err, AllOf(HasSubstr("t.lua:2: broken"), HasSubstr("stack traceback")));
  EXPECT_EQ(ExecuteScript("return +"), 1);
  EXPECT_THAT(err, HasSubstr("t.lua:1:"));
  EXPECT_EQ(ExecuteScript("Wait.Seconds(1)", "--frames 5"), 1);
  EXPECT_THAT(err, HasSubstr("has not finished after 5 frames"));
}

TEST_F(ProgramTest, AScriptRunsAgainAfterEachRestart) {
  const char* script = R"(
    local restarts = ...
    if restarts == 20 then return print_log("run", restarts) end
    GameRoot.Instance:Restart()
    if restarts % 2 == 0 then Wait.EndOfFrame(); os.exit(9) end)";
  EXPECT_EQ(ExecuteScript(script), 0);
  EXPECT_THAT(out, HasSubstr("run    20"));
  EXPECT_EQ(err, "");
}

TEST_F(ProgramTest, ADeveloperRunOfASourceFolderRunsItsLooseScriptsWithoutStoringTheSwitch) {
  folder.Write("source/lua/lib/startup.lua", "loose = true");
  const char* script = "Wait.Frame(); print_log('ran', loose and 'loose' or started and 'packed' or 'none')";
  EXPECT_EQ(ExecuteScript(script, "--dev --source source"), 0) << err;
  EXPECT_THAT(out, HasSubstr("ran    loose"));
  EXPECT_EQ(ExecuteScript(script, "--dev"), 0) << err;
  EXPECT_THAT(out, HasSubstr("ran    packed"));
}

TEST_F(ProgramTest, BothEditionsStartAndTheWindowsOneRunsItsPCChannel) {
  const char* script = R"(
    assert(started)
    print_log("channel", GameRoot.GetPCChannelID(), Vell.Preferences.GetString("morlen_launch_arguments"))
    print_log("edition", Vell.Settings.GetString("edition"))
    Wait.Frame())";
  // The edition of the settings, and the one that --edition puts in its place.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"android", "", "android"},
      {"windows", "", "windows"},
      {"windows", "--edition android", "android"},
      {"android", "--edition windows", "windows"},
  };
  for (const auto& [setting, option, edition] : cases) {
    Pack({{"game.json", fmt::format(R"({{"edition": "{}", "productName": "Game_w61"}})", setting)}});
    EXPECT_EQ(ExecuteScript(script, fmt::format("{} -- a=1", option)), 0) << setting << option << err;
    EXPECT_EQ(err, "") << setting << option;
    const bool windows = std::string_view(edition) == "windows";
    EXPECT_THAT(out, HasSubstr(windows ? "channel    w61    a=1;" : "channel    "));
    EXPECT_THAT(out, HasSubstr(fmt::format("edition    {}", edition)));
    EXPECT_EQ(out.find("PCChannelId:w61") != std::string::npos, windows) << out;
  }
}

TEST_F(ProgramTest, BadOptionsAndMissingFilesGiveOneMessage) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"--headless", 2, "--game is required"},
      {"--game game --wat", 2, "--wat"},
      {"--game game --size 12", 2, "--size"},
      {"--game game --frames 0", 2, "--frames"},
      {"--game game --edition ios", 2, "--edition"},
      {"--headless --game nowhere", 1, "no packed game in nowhere"},
      {"--headless --game game --script none.lua", 1, "none.lua"},
      {"--headless --game game --screenshot last.gif", 2, "--screenshot last.gif: the name must end in .png"},
  };
  for (const auto& [arguments, status, text] : cases) {
    EXPECT_EQ(Execute(arguments), status) << arguments;
    EXPECT_THAT(err, HasSubstr(text));
    EXPECT_EQ(std::ranges::count(err, '\n'), 1) << err;
  }
  EXPECT_EQ(Execute("--help"), 0);
  EXPECT_THAT(out, HasSubstr("--screenshot"));
  // Each value is named as the README names it, not by the parser's own words for its type.
  EXPECT_THAT(out, AllOf(HasSubstr("--frames N "), HasSubstr("--edition android|windows "), Not(HasSubstr("INT")),
                         Not(HasSubstr("TEXT"))));
}

TEST_F(ProgramTest, AFailedStartEndsAHeadlessRun) {
  Pack({{"lua/lib/startup.lua", "error('no luck')"}});
  EXPECT_EQ(Execute("--headless --game game"), 1);
  EXPECT_THAT(err, HasSubstr("no luck"));
  Pack({{"resources/scenes/Startup.scene", R"({"objects": [{"components": [{"type": "Nonsense"}]}]})"}});
  EXPECT_EQ(Execute("--headless --game game"), 1);
  EXPECT_THAT(err, AllOf(HasSubstr("Startup.scene"), HasSubstr("Nonsense")));
}

TEST_F(ProgramTest, AFailedStartInAWindowShowsTheErrorAndItsTracebackThere) {
  Pack({{"lua/lib/startup.lua",
         "local function deep()\n  error('the lantern is missing ' .. ('and so on '):rep(40))\nend\ndeep()"}});
  ASSERT_EQ(
      Execute("--game game --size 480x320 --frames 5 --screenshot shot.png", "DISPLAY=:none SDL_VIDEODRIVER=offscreen"),
      1)
      << "a game that did not start has failed, though its window showed why: " << err;
  EXPECT_THAT(err, HasSubstr("the lantern is missing"));
  const Bitmap picture = Bitmap::Decode(Files::Read(folder.Path("shot.png")));
  const Color32 backdrop = picture.At(2, 2);
  EXPECT_LT(backdrop.r, 60);
  EXPECT_GT(backdrop.r, backdrop.g) << "not the black of an empty window";
  // Rows of text: the heading, the message wrapped over several lines, then the traceback's lines.
  int textRows = 0;
  int beyondMargin = 0;
  bool inText = false;
  for (int y = picture.height - 1; y >= 0; --y) {
    bool light = false;
    for (int x = 0; x < picture.width; ++x) light = light || picture.At(x, y).g > 150;
    textRows += light && !inText ? 1 : 0;
    inText = light;
    for (int x = picture.width - 16; x < picture.width; ++x) beyondMargin += picture.At(x, y) == backdrop ? 0 : 1;
  }
  EXPECT_EQ(beyondMargin, 0) << "the message is wrapped within the margins";
  EXPECT_GE(textRows, 7) << "heading, wrapped message, traceback and footer";
}

TEST_F(ProgramTest, TheLastFrameIsSavedAtTheGivenSize) {
  Pack({{"lua/lib/startup.lua", R"(
    local camera = Vell.GameObject.New("Eye"):AddComponent(Vell.Camera)
    camera.BackgroundColor = Vell.Color.Parse(Vell.Application.Arguments[2]))"}});
  ASSERT_EQ(Execute("--headless --game game --size 40x30 --frames 2 --screenshot last.png -- '#00ff00'"), 0) << err;
  const Bitmap picture = Bitmap::Decode(Files::Read(folder.Path("last.png")));
  EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(40, 30));
  EXPECT_EQ(picture.pixels.at(0), Color32(0, 255, 0));

  ASSERT_EQ(Execute("--headless --game game --size 40x30 --frames 2 --screenshot last.JPG -- '#00ff00'"), 0) << err;
  const std::string jpeg = Files::Read(folder.Path("last.JPG"));
  EXPECT_TRUE(jpeg.starts_with("\xFF\xD8\xFF")) << "not a JPEG file";
  const Bitmap decoded = Bitmap::Decode(jpeg);
  EXPECT_EQ(std::pair(decoded.width, decoded.height), std::pair(40, 30));
  EXPECT_LT(decoded.pixels.at(0).r, 8);
  EXPECT_GT(decoded.pixels.at(0).g, 247);
}

}  // namespace
