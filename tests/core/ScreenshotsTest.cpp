/*
 * Checks how a photo is framed and saved as a JPEG, and how the screen is captured into textures
 * and files. The framing tests call PhotoTool directly and compare single pixels with positions in
 * the frame texture, while saving and capturing go through UtilVx from Lua. Captures answer
 * through callbacks, so those tests let the callbacks fill the Lua table `got`, step until an
 * entry appears and only then read it. Coordinates count from the bottom-left, so row 0 is the
 * lowest.
 */
#include "core/facade/Screenshots.h"

#include "core/Register.h"
#include "core/facade/PhotoTool.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using testing::HasSubstr;
using Testing::IsColor;
using Testing::IsColorWithAlpha;

/// A texture whose every pixel tells where it is: red is x and green is y, in 255ths.
Ref<Texture2D> PlaceTexture(int width, int height) {
  // Dividing by 255 lets a position come back as the same number in a Color32, which is what
  // Place() builds. One byte holds 0 to 255, so a texture larger than 256 on a side could no
  // longer tell its positions apart.
  const Ref<Texture2D> texture = Texture2D::New(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, Color(x / 255.0F, y / 255.0F, 0, 1));
  }
  return texture;
}

Color32 At(const Ref<Texture2D>& texture, int x, int y) {
  // Pixels lie row after row, so (5, 50) in a picture 320 wide is entry 50 * 320 + 5 = 16005. The
  // cast comes before the multiplication so that the product is computed as size_t.
  return texture->GetPixels32()[(static_cast<size_t>(y) * texture->Width()) + x];
}

Color32 Place(int x, int y) { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255}; }

Ref<Texture2D> Decoded(const std::string& path) {
  // The 0 x 0 size is only a start: LoadImage gives the texture the size of the file's picture. A
  // failed load is reported with the path, and the test goes on with whatever the texture then
  // holds.
  const Ref<Texture2D> picture = Texture2D::New(0, 0);
  EXPECT_TRUE(picture->LoadImage(Files::Read(path))) << path;
  return picture;
}

class PhotoToolTest : public Testing::ScriptTest {
 protected:
  PhotoToolTest() { RegisterCore(); }

  // 200 pixels is the smallest frame that PhotoAddFrame accepts. An alpha of one half makes the
  // number of blended tiles readable from the result, since each further tile halves the remaining
  // distance to white.
  const Ref<Texture2D> halfWhite = Testing::SolidTexture(Color(1, 1, 1, 0.5F), 200);
};

TEST_F(PhotoToolTest, AFrameGivesCornerTilesAndStretchedEdgesAroundTheMargin) {
  const Ref<Texture2D> photo = Testing::SolidTexture(Color::Blue, 300);
  // A margin of 10 on each side turns 300 into 320. The frame is cut into 100-pixel corner tiles,
  // which land at 0 to 99 and 220 to 319, and the 120 pixels between them are filled by stretching
  // the frame's middle.
  const Ref<Texture2D> framed = PhotoTool::PhotoAddFrame(photo, PlaceTexture(200, 200));
  ASSERT_NE(framed, photo);
  ASSERT_EQ(framed->Width(), 320);
  ASSERT_EQ(framed->Height(), 320);
  struct Case {
    int x, y;
    Color32 expected;
  };
  const Color32 blue{0, 0, 255, 255};
  // On the right, x = 230 lies 10 into the tile that starts at 220, so it shows frame column 100 +
  // 10 = 110. Along a stretched edge the other coordinate stays at 101 wherever it is sampled. The
  // last three points lie inside the border, where the photo must show through untouched.
  for (const Case& row : {Case{0, 0, Place(0, 0)}, Case{5, 50, Place(5, 50)}, Case{319, 0, Place(199, 0)},
                          Case{319, 319, Place(199, 199)}, Case{0, 319, Place(0, 199)}, Case{3, 150, Place(3, 101)},
                          Case{230, 150, Place(110, 101)}, Case{150, 7, Place(101, 7)}, Case{150, 230, Place(101, 110)},
                          Case{150, 150, blue}, Case{110, 110, blue}, Case{219, 219, blue}}) {
    EXPECT_EQ(At(framed, row.x, row.y), row.expected) << row.x << ", " << row.y;
  }
  // The frame is drawn into a new texture, so the caller's photo keeps its pixels.
  EXPECT_EQ(At(photo, 0, 0), blue);
}

TEST_F(PhotoToolTest, BlendingMixesAllFourChannelsOncePerCoveringTile) {
  // Alpha is mixed by the same rule as the colours, with the tile's alpha as the weight. Over the
  // opaque photo it becomes 0.5 * 0.5 + 1 * 0.5 = 0.75, and over the empty margin 0.5 * 0.5 + 0 *
  // 0.5 = 0.25.
  const Ref<Texture2D> large = PhotoTool::PhotoAddFrame(Testing::SolidTexture(Color::Black, 300), halfWhite);
  // Over the photo, and over the margin's transparent start.
  EXPECT_THAT(large->GetPixel(150, 50), IsColorWithAlpha(Color(0.5F, 0.5F, 0.5F, 0.75F)));
  EXPECT_THAT(large->GetPixel(150, 2), IsColorWithAlpha(Color(0.5F, 0.5F, 0.5F, 0.25F)));

  // A 150 x 150 photo: the tiles overlap and there are no edge strips.
  const Ref<Texture2D> small = PhotoTool::PhotoAddFrame(Testing::SolidTexture(Color::Black, 150), halfWhite);
  ASSERT_EQ(small->Width(), 170);
  // In 170 pixels the tiles cover 0 to 99 and 70 to 169, so they share 70 to 99. One tile over
  // black gives 0.5, two give 0.75, and at (85, 85) four give 1 - 1/16 = 0.9375.
  EXPECT_THAT(small->GetPixel(50, 50), IsColor(Color(0.5F, 0.5F, 0.5F)));
  EXPECT_THAT(small->GetPixel(80, 50), IsColor(Color(0.75F, 0.75F, 0.75F)));
  EXPECT_THAT(small->GetPixel(85, 85), IsColor(Color(0.9375F, 0.9375F, 0.9375F)));
}

TEST_F(PhotoToolTest, TilesOfAPhotoUnderEightyPixelsStayInsideThePicture) {
  // The top-left tile, blended last, covers all of the 80 x 70 picture.
  const Ref<Texture2D> framed = PhotoTool::PhotoAddFrame(Texture2D::New(60, 50), PlaceTexture(200, 200));
  ASSERT_EQ(framed->Width(), 80);
  ASSERT_EQ(framed->Height(), 70);
  // The top tiles end at row 69 and are 100 high, so they begin at row -30. Picture row 0 is
  // therefore tile row 30, which is frame row 100 + 30 = 130.
  EXPECT_EQ(At(framed, 0, 0), Place(0, 130));
  EXPECT_EQ(At(framed, 79, 69), Place(79, 199));

  // In a tall one the right-hand tiles start left of the picture, and their first columns are dropped rather than
  // wrapped onto the row below.
  const Ref<Texture2D> tall = PhotoTool::PhotoAddFrame(Texture2D::New(60, 200), PlaceTexture(200, 200));
  // The picture is 80 wide, so a right-hand tile starts at -20 and picture column 0 shows frame
  // column 100 + 20 = 120.
  EXPECT_EQ(At(tall, 0, 0), Place(120, 0));
  EXPECT_EQ(At(tall, 79, 0), Place(199, 0));
  EXPECT_EQ(At(tall, 79, 1), Place(199, 1));

  const Ref<Texture2D> narrow = Texture2D::New(20, 70);
  const Ref<Texture2D> tiny = PhotoTool::PhotoAddFrame(narrow, PlaceTexture(200, 200));
  EXPECT_EQ(tiny->Width(), 40);
  EXPECT_EQ(At(tiny, 39, 89), Place(39, 199));
  // A photo this narrow gets no caption: the very same texture comes back, not a copy.
  EXPECT_EQ(PhotoTool::PhotoAddText(narrow, "caption"), narrow);
}

TEST_F(PhotoToolTest, AFrameUnderTwoHundredPixelsOrNoneLeavesTheSource) {
  const Ref<Texture2D> photo = Testing::SolidTexture(Color::Blue, 50);
  // Either side below 200 is enough to refuse the frame. The comparison is between references, so
  // the caller gets its own texture back and must not take the result for a fresh one.
  EXPECT_EQ(PhotoTool::PhotoAddFrame(photo, Texture2D::New(199, 300)), photo);
  EXPECT_EQ(PhotoTool::PhotoAddFrame(photo, Texture2D::New(300, 199)), photo);
  EXPECT_EQ(PhotoTool::PhotoAddFrame(photo, nullptr), photo);
}

TEST_F(PhotoToolTest, SaveScreenshotWritesAFramedJpegAndKeepsTheSource) {
  const Ref<Texture2D> photo = Testing::SolidTexture(Color::Green, 40);
  SetGlobal("photo", photo);
  SetGlobal("frame", halfWhite);
  const std::string framedPath = folder.Path("data/photos/framed.jpg");
  const std::string plainPath = folder.Path("data/photos/plain.jpg");
  // With nil for the frame, the photo is saved at its own size, 40 instead of 60.
  EXPECT_TRUE(Eval<bool>("UtilVx.SaveScreenshot(photo, '" + framedPath + "', frame)"));
  EXPECT_TRUE(Eval<bool>("UtilVx.SaveScreenshot(photo, '" + plainPath + "', nil)"));
  const Ref<Texture2D> framed = Decoded(framedPath);
  EXPECT_EQ(framed->Width(), 60);
  // All four tiles of the frame cover the middle of so small a photo.
  EXPECT_THAT(framed->GetPixel(30, 30), IsColor(Color(0.9375F, 1, 0.9375F), 8));
  const Ref<Texture2D> plain = Decoded(plainPath);
  EXPECT_EQ(plain->Width(), 40);
  // The tolerance of 0 demands the exact green, since saving must not draw the frame into the
  // script's own texture.
  EXPECT_THAT(photo->GetPixel(0, 0), IsColor(Color::Green, 0));

  // A plain file stands where a folder is needed, so the path cannot be written. This and a nil
  // photo are answered with false alone, and nothing reaches the error log.
  const std::string blocker = folder.Write("data/blocker", "a file, not a folder");
  EXPECT_FALSE(Eval<bool>("UtilVx.SaveScreenshot(photo, '" + blocker + "/x.jpg', frame)"));
  EXPECT_FALSE(Eval<bool>("UtilVx.SaveScreenshot(nil, '" + plainPath + "', frame)"));
  EXPECT_TRUE(TakeErrors().empty());
}

/// A red screen of 32 x 24, and a Lua table of what the callbacks got.
class ScreenshotsTest : public Testing::ScriptTest {
 protected:
  ScreenshotsTest() {
    RegisterCore();
    // The small size keeps it cheap to count pixels over the whole picture, and the camera's
    // background is what fills the screen with one known colour.
    Screen::SetResolution(32, 24, false);
    NewWith<Camera>("Camera").SetBackgroundColor(Color::Red);
    Run("got = {}");
  }

  /// Waits until the Lua expression is no longer nil.
  void Await(const std::string& expression) {
    EXPECT_TRUE(StepUntil([&] { return Eval<bool>(expression + " ~= nil"); })) << expression;
  }
};

TEST_F(ScreenshotsTest, CapturesIntoTexturesShowTheScreen) {
  Run("UtilVx.ScreenshotByPng(function(t) got.png = t end)");
  Run("UtilVx.ScreenshotByJpg(function(t) got.jpg = t end)");
  Run("UtilVx.Screenshot(function(t) got.large = t end, 2, false)");
  // Only the last request is awaited. The two earlier ones must have answered by then, which the
  // assertion on all three textures checks before they are used.
  Await("got.large");
  const auto png = Eval<Ref<Texture2D>>("got.png");
  const auto jpg = Eval<Ref<Texture2D>>("got.jpg");
  const auto large = Eval<Ref<Texture2D>>("got.large");
  ASSERT_TRUE(png && jpg && large);
  EXPECT_EQ(png->Width(), 32);
  EXPECT_EQ(png->Height(), 24);
  EXPECT_EQ(Testing::CountPixels(png->ToBitmap(), IsColor(Color::Red)), 32 * 24);
  EXPECT_EQ(jpg->Width(), 32);
  // JPEG is lossy, so red may be off by up to 12 here, while the PNG capture has to match at the
  // default tolerance.
  EXPECT_EQ(Testing::CountPixels(jpg->ToBitmap(), IsColor(Color::Red, 12)), 32 * 24);
  EXPECT_EQ(large->Width(), 64);
  EXPECT_EQ(large->Height(), 48);
}

TEST_F(ScreenshotsTest, ACaptureIntoAFileReportsItsNameRelativeToTheDataFolder) {
  const std::string& data = Application::PersistentDataPath();
  // An absolute path inside the data folder and a relative one are both reported relative to that
  // folder. On failure the callback's second argument is a message instead of a name.
  Run("UtilVx.Screenshot('" + data +
      "/shots/inside.png', function(ok, name) got.inside = tostring(ok) .. ':' .. name end, 1)");
  Run("UtilVx.Screenshot('shots/relative.png', function(ok, name) got.relative = tostring(ok) .. ':' .. name end, 1)");
  const std::string blocker = folder.Write("blocker", "a file, not a folder");
  Run("UtilVx.Screenshot('" + blocker +
      "/no.png', function(ok, text) got.failed = tostring(ok) .. ':' .. text end, 1)");
  Await("got.failed");
  Await("got.relative");
  EXPECT_EQ(Eval<std::string>("got.inside"), "true:shots/inside.png");
  EXPECT_EQ(Eval<std::string>("got.relative"), "true:shots/relative.png");
  EXPECT_EQ(Eval<std::string>("got.failed"), "false:截屏出错！");
  for (const char* name : {"/shots/inside.png", "/shots/relative.png"}) {
    const Ref<Texture2D> picture = Decoded(data + name);
    EXPECT_EQ(picture->Width(), 32);
    EXPECT_THAT(picture->GetPixel(16, 12), IsColor(Color::Red));
  }
}

}  // namespace
}  // namespace Halcyra
