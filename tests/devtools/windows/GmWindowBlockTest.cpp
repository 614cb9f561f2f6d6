/*
 * Clicks through the real client to show that an open developer window keeps touches from the UI
 * beneath it. The fixture logs in and puts a counting button in the middle of the screen. The test
 * clicks that one spot before, while and after the GM window is open, and the counter must read 1,
 * 1 and 2.
 */
#include "devtools/login/RuntimeLoginView.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/gui/Gui.h"
#include "engine/input/SimulatedInput.h"
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/window/Screen.h"
#include "support/Pixels.h"
#include "support/client/ClientTest.h"

using namespace Halcyra;
using namespace Vell;
using testing::Contains;
using testing::Not;

namespace {

/// A developer run of the real client, offline, logged in, with a UI button in the middle of the screen, where the
/// developer windows open.
class GmWindowBlockTest : public Testing::ClientTest {
 protected:
  GmWindowBlockTest() {
    // Set before Launch, which starts the client with these options.
    options.dev = true;
    Pack();
    Launch();
    Step(2);
    // An EXPECT, since an ASSERT returns from its function and cannot be used in a constructor.
    EXPECT_TRUE(StepUntil([] {
      return RuntimeGUIMgr::Instance().GetLoginView().GetDownloadState() == RuntimeLoginView::DownloadState::FINISH;
    }));
    EXPECT_TRUE(Gui::Press("正常登陆"));
    Step(3);
    // Spawned after the login. Anchors from 0.3 to 0.7 make the button fill the middle 40 percent
    // of the screen each way, at any size.
    GameObject& beneath = Spawn(R"({"name": "Beneath", "components": [{"type": "Canvas", "sortingOrder": 50}],
        "children": [{"name": "Button", "components": [
          {"type": "RectTransform", "anchorMin": [0.3, 0.3], "anchorMax": [0.7, 0.7], "sizeDelta": [0, 0]},
          {"type": "Image"}, {"type": "Button"}]}]})");
    beneath.GetTransform().Find("Button")->GetGameObject().GetComponent<UI::Button>()->OnClick().Add(
        [this] { ++clicks; });
    Step(2);
  }

  /// A real click at a position as input gives it, from the bottom left.
  void Click(Vector2 position) {
    SimulatedInput::Click(position);
    Step(3);
  }

  Vector2 Middle() const { return {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2}; }

  int clicks = 0;
};

}  // namespace

TEST_F(GmWindowBlockTest, ClickingGmDrawsTheWindowAndTheUIButtonBeneathGetsNoTouchUntilItCloses) {
  Click(Middle());
  EXPECT_EQ(clicks, 1) << "nothing covers the button before the window opens";
  const Bitmap before = Testing::ScreenPixels();

  // Locate gives a position that Click can take as it is, and nothing when the label is not drawn.
  const std::optional<Vector2> gm = Gui::Locate("GM调试");
  ASSERT_TRUE(gm);
  Click(*gm);
  EXPECT_THAT(Gui::Labels(), Contains("发送命令"));
  EXPECT_GT(Testing::LargestDifference(before, Testing::ScreenPixels()), 64) << "the window is drawn";
  Click(Middle());
  EXPECT_EQ(clicks, 1) << "the blocker under the window takes the touch";

  const std::optional<Vector2> close = Gui::Locate("关闭窗口");
  ASSERT_TRUE(close);
  Click(*close);
  EXPECT_THAT(Gui::Labels(), Not(Contains("发送命令")));
  Click(Middle());
  EXPECT_EQ(clicks, 2) << "the blocker goes with the window";
}
