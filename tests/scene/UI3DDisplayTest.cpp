/*
 * Tests a UI image that shows a world object through a camera of its own. Showing an object
 * parents it below the display, and on the next frame its enabled renderers move to the display
 * layer, with a record that keeps their old layer and texture bias. Clearing, showing something
 * else, moving the object out or disabling the camera's helper ends the records and gives the old
 * values back. The tests read screen pixels for the visible result and layers, records, textures
 * and scales for the bookkeeping.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/window/Screen.h"
#include "scene/Register.h"
#include "scene/display/UI3DDisplay.h"
#include "scene/display/UI3DDisplayCamera.h"
#include "scene/display/UI3DDisplayRecord.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Testing;
using namespace Vell;
using ::testing::FloatNear;

// Compares by distance, so the tolerance of 0.001 covers the three components together.
MATCHER_P(IsVector, expected, "") { return Vector3::Distance(arg, expected) < 1e-3F; }

/// A screen of 200 x 200 under an overlay canvas, and a black main camera that shows x and y from -4 to 4 on every
/// layer but the display's. The display is a raw image of 100 x 100 in the middle of the screen, with its camera as
/// a child; that camera clears to dark blue.
class UI3DDisplayTest : public ScriptTest {
 protected:
  static constexpr int displayLayer = 8;
  static constexpr Color backdrop{0, 0, 0.5F, 1};
  static constexpr Vector3 cubePlace{-3, 3, 0};  ///< At screen pixel (25, 175), outside the image.

  UI3DDisplayTest() {
    RegisterScene();
    Screen::SetResolution(200, 200, false);
    Camera& main = NewWith<Camera>("Main Camera");
    main.GetGameObject().SetTag("MainCamera");
    main.GetTransform().SetPosition({0, 0, -10});
    main.SetOrthographic(true);
    // Half a height of 4 puts 8 units on 200 pixels, 25 pixels a unit. A point at (-3, 3)
    // therefore lands at ((-3 + 4) * 25, (3 + 4) * 25) = (25, 175).
    main.SetOrthographicSize(4);
    main.SetClearMode(ClearMode::SolidColor);
    main.SetBackgroundColor(Color::Black);
    // An object moved to the display layer must vanish from the main picture; otherwise it would
    // be seen twice.
    main.SetCullingMask(~Layers::Mask(displayLayer));
    canvas = NewWith<UI::Canvas>("Canvas");
  }

  // Builds a display with its camera and a child for fitting. `fields` is pasted straight after
  // the layer number, so it must be empty or start with a comma.
  UI3DDisplay& NewDisplay(Rect area = {50, 50, 100, 100}, std::string_view fields = "", Transform* parent = nullptr) {
    GameObject& object = Spawn(fmt::format(R"({{"name": "Display", "components": [{{"type": "RawImage"}},
        {{"type": "UI3DDisplay", "displayCamera": "@Camera:Camera", "displayLayer": {}{}}}],
        "children": [{{"name": "Camera", "components": [{{"type": "Camera"}}]}}, {{"name": "Fit"}}]}})",
                                           displayLayer, fields),
                               parent ? parent : &canvas->GetTransform());
    UI::RectTransform& rect = UI::RectTransform::Of(object);
    // With both anchors at the parent's corner the offsets are the rectangle itself, so `area`
    // gives the image's size directly.
    rect.SetAnchors({}, {});
    rect.SetOffsets(area.Min(), area.Max());
    auto& display = object.RequireComponent<UI3DDisplay>();
    display.DisplayCamera()->SetClearMode(ClearMode::SolidColor);
    display.DisplayCamera()->SetBackgroundColor(backdrop);
    return display;
  }

  /// A red cube in the world, with a texture of its own.
  GameObject& NewCube(Vector3 place = cubePlace) {
    GameObject& cube = CreatePrimitive(Primitive::Cube, Red());
    cube.GetTransform().SetPosition(place);
    return cube;
  }

  // The material is new on each call but holds the fixture's one texture, so several renderers can
  // share a texture whose mip bias the records change.
  Ref<Material> Red() {
    const Ref<Material> material = Material::New(Shader::Find("Vell/Unlit"));
    material->SetMainColor(Color::Red);
    material->SetMainTexture(texture);
    return material;
  }

  static void Show(UI3DDisplay& display, GameObject& object) {
    display.DisplayPerspectiveSimple(object, {0, 0, -5}, {});
  }

  // Steps a frame before reading, while ScreenPixel reads the frame already drawn. One call to
  // this can be followed by several plain reads of the same picture.
  Color PixelAt(int x, int y) {
    Step();
    return ScreenPixel(x, y);
  }

  static Ref<Texture2D> White() {
    const Ref<Texture2D> made = Texture2D::New(4, 4);
    const std::vector<Color> pixels(16, Color::White);
    made->SetPixels(pixels);
    made->Apply();
    return made;
  }

  Ref<UI::Canvas> canvas;
  Ref<Texture2D> texture = White();
};

// Follows one cube from the world into the image and back. Pixel 117 lies inside the image beside
// the unturned cube, and pixel 40 just outside the image, which starts at 50.
TEST_F(UI3DDisplayTest, AModelShowsInsideTheImageOnlyTurnsWithADragAndIsGivenBack) {
  UI3DDisplay& display = NewDisplay();
  GameObject& cube = NewCube();
  texture->SetMipBias(0.25F);
  EXPECT_THAT(PixelAt(25, 175), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Black));

  SetGlobal("display", Ref(display));
  SetGlobal("cube", Ref(cube));
  Run("display:DisplayPerspectiveSimple(cube, Vell.Vector3.New(0, 0, -5), Vell.Vector3.Zero)");
  EXPECT_THAT(PixelAt(100, 100), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(117, 100), IsColor(backdrop));
  EXPECT_THAT(ScreenPixel(25, 175), IsColor(Color::Black));
  EXPECT_THAT(ScreenPixel(40, 100), IsColor(Color::Black));
  EXPECT_EQ(cube.Layer(), displayLayer);
  EXPECT_EQ(texture->MipBias(), UI3DDisplayRecord::DisplayMipBias);
  EXPECT_EQ(display.DisplayTexture()->Width(), 100);
  SavePicture(ScreenPixels(), "Display");

  Run("display:SetDragSpeed(45)");
  // Drags 60 pixels to the right at a speed of 45. With frames of 1/60 second that is 60 * 45 / 60
  // = 45 degrees, negative for this direction, and the bounds allow for other frame times. The
  // turned cube then covers pixel 117, where the backdrop showed before.
  SimulatedInput::Drag({80, 100}, {140, 100});
  while (Input::HasPendingEvents()) Step();
  const float turned = display.DragRotation();
  EXPECT_LT(turned, -30);
  EXPECT_GT(turned, -60);
  EXPECT_LT(Quaternion::Angle(cube.GetTransform().Rotation(), Quaternion::AngleAxis(turned, Vector3::Up)), 0.01F);
  EXPECT_THAT(PixelAt(117, 100), IsColor(Color::Red));
  SavePicture(ScreenPixels(), "DisplayTurned");

  Run("display:ClearDisplay()");
  EXPECT_EQ(cube.Layer(), 0);
  EXPECT_EQ(texture->MipBias(), 0.25F);
  EXPECT_FALSE(cube.GetComponent<UI3DDisplayRecord>());
  EXPECT_TRUE(display.DisplayCameraCtrl()->Cache().empty());
  EXPECT_FALSE(display.DisplayObject());
}

TEST_F(UI3DDisplayTest, ADisabledDisplayHoldsNoTextureAndTakesOneOfTheSameSizeAgain) {
  UI3DDisplay& display = NewDisplay({0, 0, 2400, 600});
  Show(display, NewCube());
  const Ref<RenderTexture> first = display.DisplayTexture();
  EXPECT_EQ(first->Width(), 1800);
  EXPECT_EQ(first->Height(), 450);
  EXPECT_EQ(first->DepthBits(), 32);
  EXPECT_EQ(display.DisplayCamera()->CullingMask(), Layers::Mask(displayLayer));

  display.SetEnabled(false);
  EXPECT_FALSE(display.DisplayTexture());
  EXPECT_FALSE(display.DisplayCamera()->Enabled());
  EXPECT_FALSE(display.DisplayCamera()->TargetTexture());
  EXPECT_FALSE(display.GetComponent<UI::RawImage>()->GetTexture());
  // The pool hands the same texture out again: it was given back.
  const Ref<RenderTexture> borrowed = RenderTexture::GetTemporary(first->Descriptor());
  EXPECT_EQ(borrowed, first);
  // Given back before the display is enabled again, so that the pool has a texture of this size to
  // hand out.
  RenderTexture::ReleaseTemporary(borrowed);

  display.SetEnabled(true);
  EXPECT_EQ(display.DisplayTexture()->Width(), 1800);
  EXPECT_EQ(display.DisplayTexture()->Height(), 450);
  EXPECT_TRUE(display.DisplayCamera()->Enabled());
}

// Both sides shrink by one factor: 2400 x 600 by 0.75 and 600 x 3000 by 0.4, while 2000 x 2000
// stays. Fractions are cut off, so 80.7 x 40.2 gives 80 x 40, and an image with a side of zero
// gets 512 x 512.
TEST_F(UI3DDisplayTest, TheTextureTakesTheImagesSizeOnceAndShrinksOnlyAbove2048) {
  struct Case {
    Rect area;
    int width, height;
  };
  for (const auto& [area, width, height] :
       {Case{{0, 0, 2400, 600}, 1800, 450}, Case{{0, 0, 2000, 2000}, 2000, 2000}, Case{{0, 0, 600, 3000}, 240, 1200},
        Case{{0, 0, 80.7F, 40.2F}, 80, 40}, Case{{0, 0, 0, 300}, 512, 512}}) {
    UI3DDisplay& display = NewDisplay(area);
    Show(display, NewCube());
    EXPECT_EQ(display.DisplayTexture()->Width(), width) << area.width;
    EXPECT_EQ(display.DisplayTexture()->Height(), height) << area.width;
  }

  // Without a size the image is asked again for the next texture; once it has one, that size stays.
  UI3DDisplay& display = NewDisplay({0, 0, 0, 0});
  Show(display, NewCube());
  display.SetEnabled(false);
  UI::RectTransform::Of(display.GetGameObject()).SetOffsets({}, {64, 32});
  display.SetEnabled(true);
  EXPECT_EQ(display.DisplayTexture()->Width(), 64);
  display.SetEnabled(false);
  UI::RectTransform::Of(display.GetGameObject()).SetOffsets({}, {128, 128});
  display.SetEnabled(true);
  EXPECT_EQ(display.DisplayTexture()->Width(), 64);
}

TEST_F(UI3DDisplayTest, DraggingTurnsAboutTheRotatedUpAxisByPixelsSpeedAndFrameTime) {
  UI3DDisplay& display = NewDisplay({}, R"(, "displayRotation": [90, 0, 0])");
  GameObject& cube = NewCube();
  Show(display, cube);
  // Fixes the frame time that the drag is multiplied by: 30 pixels * 10 * 0.02 seconds = 6
  // degrees, where 10 is the speed before it is set. The 7 pixels of vertical movement add
  // nothing.
  Step(1, 0.02F);
  UI::PointerEventData drag;
  drag.delta = {30, 7};
  display.OnDrag(drag);
  EXPECT_THAT(display.DragRotation(), FloatNear(-6, 1e-4F));
  const Quaternion base = Quaternion::Euler(90, 0, 0);
  // The base turns up into (0, 0, 1), and because the base stands on the left, the drag turns the
  // object about that axis in its own frame.
  const Quaternion expected = base * Quaternion::AngleAxis(-6, base * Vector3::Up);
  EXPECT_LT(Quaternion::Angle(cube.GetTransform().Rotation(), expected), 0.01F);

  display.ResetRotation();
  EXPECT_LT(Quaternion::Angle(cube.GetTransform().Rotation(), base), 0.01F);
  display.SetDragSpeed(0);
  display.OnDrag(drag);
  EXPECT_EQ(display.DragRotation(), 0);
  // A working speed again, so the zero below can come only from there being no object to turn.
  display.SetDragSpeed(10);
  display.ClearDisplay();
  display.OnDrag(drag);
  EXPECT_EQ(display.DragRotation(), 0);
}

// Giving back happens inside the call that shows the second object, and taking over waits for the
// next step. Both cubes share a texture, so the bias must read 0.5 in between; otherwise the
// second record would store the display's bias as the original.
TEST_F(UI3DDisplayTest, ShowingAnotherObjectGivesBackTheFirstsRenderersFirst) {
  UI3DDisplay& display = NewDisplay();
  GameObject& first = NewCube();
  MeshRenderer& hidden = CreatePrimitive(Primitive::Sphere, Red()).RequireComponent<MeshRenderer>();
  hidden.GetTransform().SetParent(&first.GetTransform());
  hidden.GetGameObject().SetLayer(3);
  hidden.SetEnabled(false);
  first.SetLayer(2);
  texture->SetMipBias(0.5F);

  Show(display, first);
  Step();
  EXPECT_EQ(first.Layer(), displayLayer);
  // A renderer that was off when first met is left alone, even once it is switched on.
  EXPECT_EQ(hidden.GetGameObject().Layer(), 3);
  EXPECT_FALSE(hidden.GetComponent<UI3DDisplayRecord>());
  hidden.SetEnabled(true);
  Step();
  EXPECT_EQ(hidden.GetGameObject().Layer(), 3);

  GameObject& second = NewCube();
  Show(display, second);
  EXPECT_EQ(first.Layer(), 2);
  EXPECT_TRUE(first.RequireComponent<MeshRenderer>().Enabled());
  EXPECT_EQ(texture->MipBias(), 0.5F);
  Step();
  EXPECT_EQ(second.Layer(), displayLayer);
  EXPECT_EQ(texture->MipBias(), UI3DDisplayRecord::DisplayMipBias);
  EXPECT_EQ(display.DisplayCameraCtrl()->Cache().size(), 1U);
}

// Two renderers hold one texture, so the first record to end must not restore the bias while the
// other still needs it.
TEST_F(UI3DDisplayTest, ASharedTextureGetsItsOwnBiasBackWhenTheLastRecordGoes) {
  UI3DDisplay& display = NewDisplay();
  GameObject& cube = NewCube();
  GameObject& other = CreatePrimitive(Primitive::Sphere, Red());
  other.GetTransform().SetParent(&cube.GetTransform());
  texture->SetMipBias(0.5F);
  Show(display, cube);
  Step();
  ASSERT_TRUE(other.GetComponent<UI3DDisplayRecord>());

  // Moved out of the display, the child's record ends; the cube's still holds the texture.
  other.GetTransform().SetParent(nullptr);
  EXPECT_FALSE(other.GetComponent<UI3DDisplayRecord>());
  EXPECT_EQ(other.Layer(), 0);
  EXPECT_EQ(texture->MipBias(), UI3DDisplayRecord::DisplayMipBias);
  display.ClearDisplay();
  EXPECT_EQ(texture->MipBias(), 0.5F);
}

TEST_F(UI3DDisplayTest, MovingUnderTheDisplayCameraKeepsTheRecordAndDisablingTheCameraRestores) {
  UI3DDisplay& display = NewDisplay();
  GameObject& cube = NewCube();
  Show(display, cube);
  Step();
  // The camera is itself a child of the display, so the cube changes parent without leaving it.
  cube.GetTransform().SetParent(&display.DisplayCamera()->GetTransform());
  EXPECT_TRUE(cube.GetComponent<UI3DDisplayRecord>());
  EXPECT_EQ(cube.Layer(), displayLayer);

  display.DisplayCameraCtrl()->SetEnabled(false);
  EXPECT_EQ(cube.Layer(), 0);
  EXPECT_FALSE(cube.GetComponent<UI3DDisplayRecord>());
  display.DisplayCameraCtrl()->SetEnabled(true);
  Step();
  EXPECT_EQ(cube.Layer(), displayLayer);
}

// The window's scale of 0.1 is met by a root scale of 10, which gives the cube a world scale of 1.
// The orthographic size grows by the same factor, from 3 to 30.
TEST_F(UI3DDisplayTest, AFitScaleRootCancelsTheUIsScaleAndScalesTheOrthographicSize) {
  Transform& window = NewObject("Window", &canvas->GetTransform()).GetTransform();
  window.SetLocalScale(Vector3::One * 0.1F);
  UI3DDisplay& display = NewDisplay({}, R"(, "fitScaleRoot": "@Fit")", &window);
  GameObject& cube = NewCube();
  display.DisplayOrthographic(cube, {0, 0, -5}, {}, 3, 0.3F, 100);
  EXPECT_THAT(display.FitScaleRoot()->LocalScale(), IsVector(Vector3::One * 10));
  EXPECT_THAT(cube.GetTransform().LossyScale(), IsVector(Vector3::One));
  Step();
  EXPECT_THAT(display.DisplayCamera()->OrthographicSize(), FloatNear(30, 1e-3F));

  // Adapted to the UI's scale, which is below the standard one.
  UI3DDisplay& fixed = NewDisplay({}, R"(, "fitScaleRoot": "@Fit", "autoFixed": true, "scalePow": 2)", &window);
  fixed.DisplayOrthographic(NewCube(), {0, 0, -5}, {}, 3, 0.3F, 100);
  Step();
  // The ratio is about 0.665 and its square about 0.442, so 30 becomes roughly 13.27.
  EXPECT_THAT(fixed.DisplayCamera()->OrthographicSize(), FloatNear(30 * std::pow(0.1F / 0.1503516F, 2), 1e-3F));

  // A window scaled in from nothing leaves the fitting root at scale 1 rather than infinite.
  window.SetLocalScale({0, 1, 0});
  display.DisplayOrthographic(cube, {0, 0, -5}, {}, 3, 0.3F, 100);
  EXPECT_THAT(display.FitScaleRoot()->LocalScale(), IsVector(Vector3::One));
  Step();
  EXPECT_THAT(display.DisplayCamera()->OrthographicSize(), FloatNear(3, 1e-3F));
}

// The effect is still on at the holder's first layer and goes off once that changes to 3. A change
// of layer is noticed on the next step, whereas entering or leaving a display takes effect within
// the call.
TEST_F(UI3DDisplayTest, EffectsLimitedToTheUIShowUnderADisplayOrOnTheUISceneLayer) {
  Layers::SetName(20, "UIScene");
  UI3DDisplay& display = NewDisplay();
  GameObject& holder = Spawn(R"({"name": "Sword", "components": [{"type": "LimitSceneEffects", "effects": ["@Glow"]}],
      "children": [{"name": "Glow"}]})");
  GameObject& glow = holder.GetTransform().Find("Glow")->GetGameObject();
  Step();
  EXPECT_TRUE(glow.ActiveSelf());

  holder.SetLayer(3);
  Step();
  EXPECT_FALSE(glow.ActiveSelf());
  Show(display, holder);
  EXPECT_TRUE(glow.ActiveSelf());
  holder.GetTransform().SetParent(nullptr);
  EXPECT_FALSE(glow.ActiveSelf());
  holder.SetLayer(20);
  Step();
  EXPECT_TRUE(glow.ActiveSelf());
}

TEST_F(UI3DDisplayTest, UnusedOrIncompleteDisplaysFailSafely) {
  // Never shown: clearing and destroying it leave the camera's helper alone.
  GameObject& bare = Spawn(R"({"components": [{"type": "UI3DDisplay"}]})", &canvas->GetTransform());
  bare.RequireComponent<UI3DDisplay>().ClearDisplay();
  DestroyImmediate(Ref<Object>(bare));

  GameObject& lonely = Spawn(R"({"components": [{"type": "RawImage"}, {"type": "UI3DDisplay"}]})");
  SetGlobal("display", Ref(lonely.RequireComponent<UI3DDisplay>()));
  SetGlobal("cube", Ref(NewCube()));
  // The object has a raw image but no camera, so the request must log one error and keep no
  // object.
  Run("display:DisplayOrthographicSimple(cube, Vell.Vector3.Zero, Vell.Vector3.Zero)");
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("needs its raw image and its camera")));
  EXPECT_FALSE(lonely.RequireComponent<UI3DDisplay>().DisplayObject());
}

}  // namespace
}  // namespace Halcyra
