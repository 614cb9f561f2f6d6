/*
 * Builds small canvases, renders them and counts pixels of pure colours, so each expected number
 * is an area that can be worked out from the rectangles. Raycasts are checked beside the pixels
 * where order, masks or projection decide both. Some tests also read the draw, mesh and batch
 * counters to show that a change costs no more work than it needs. The screen is 200 by 200 until
 * a test resizes it.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/masks/Mask.h"
#include "engine/ui/masks/RectMask.h"
#include "engine/window/Screen.h"
#include "support/UIFixture.h"

namespace Vell::UI {
namespace {

using namespace Testing;
using CanvasTest = UIFixture;

TEST_F(CanvasTest, DrawsInHierarchyOrderAndFollowsEveryChange) {
  Image& red = NewImage({10, 10, 50, 50}, Color::Red);
  Image& green = NewImage({40, 40, 50, 50}, Color::Green);
  EXPECT_THAT(PixelAt(45, 45), IsColor(Color::Green));
  // Both squares cover 40 to 60 on each axis, and green, added later, hides that part of red.
  EXPECT_EQ(PixelsOf(Color::Red), 50 * 50 - 20 * 20);

  red.GetTransform().SetAsLastSibling();
  EXPECT_THAT(PixelAt(45, 45), IsColor(Color::Red));
  for (const int x : {120, 160}) {
    // The position places the centre: at 120 the image spans 95 to 145, so x + 20 is still inside.
    // Moving twice shows that later changes are followed as well as the first.
    red.GetRectTransform().SetAnchoredPosition({static_cast<float>(x), 35});
    EXPECT_THAT(PixelAt(x + 20, 35), IsColor(Color::Red));
  }
  green.GetGameObject().SetActive(false);
  EXPECT_EQ(PixelsOf(Color::Green), 0);
  canvas->SetEnabled(false);
  EXPECT_EQ(PixelsOf(Color::Red), 0);
  canvas->SetEnabled(true);
  EXPECT_EQ(PixelsOf(Color::Red), 2500);
  Destroy(red.GetGameObject());
  EXPECT_EQ(PixelsOf(Color::Red), 0);
}

TEST_F(CanvasTest, ANestedCanvasSortsByItselfOnlyWhileItOverrides) {
  Image& red = NewImage({0, 0, 50, 50}, Color::Red);
  NewImage({0, 0, 50, 50}, Color::Green);
  Canvas& nested = AddTo<Canvas>(red);
  nested.SetSortingOrder(999999);
  // The large order has no effect yet: without the override the nested canvas keeps its place in
  // the hierarchy.
  EXPECT_THAT(PixelAt(5, 5), IsColor(Color::Green));
  nested.SetOverrideSorting(true);
  EXPECT_THAT(PixelAt(5, 5), IsColor(Color::Red));
  EXPECT_EQ(EventSystem::Raycast({5, 5}).gameObject, &red.GetGameObject());

  DestroyImmediate(nested);
  EXPECT_THAT(PixelAt(5, 5), IsColor(Color::Green));
  // Shows that the image has gone back to the outer canvas and is still updated there.
  red.GetRectTransform().SetAnchoredPosition({100, 100});
  EXPECT_THAT(PixelAt(100, 100), IsColor(Color::Red));
}

TEST_F(CanvasTest, ACameraCanvasSharesItsOrderWithRenderersAndIsHiddenByNearerOnes) {
  Camera& camera = NewWith<Camera>();
  camera.GetTransform().SetPosition({3, 4, 5});
  canvas->SetRenderMode(RenderMode::Camera);
  canvas->SetWorldCamera(camera);
  Image& red = NewImage({50, 50, 100, 100}, Color::Red);
  EXPECT_EQ(PixelsOf(Color::Red), 100 * 100);
  EXPECT_EQ(EventSystem::Raycast({55, 55}).gameObject, &red.GetGameObject());
  EXPECT_FALSE(EventSystem::Raycast({45, 55}).gameObject);

  const Ref<Material> green = FlatMaterial(Color::Green);
  // Queue 3000 is the transparent one, where sorting orders decide between the cube and the
  // canvas.
  green->SetRenderQueue(3000);
  auto& cube = *CreatePrimitive(Primitive::Cube, green).GetComponent<MeshRenderer>();
  // Same x and y as the camera, so the cube covers the middle of the screen.
  cube.GetTransform().SetPosition({3, 4, 10});
  cube.SetSortingOrder(100000);
  EXPECT_THAT(PixelAt(100, 100), IsColor(Color::Green));
  canvas->SetSortingOrder(100001);
  EXPECT_THAT(PixelAt(100, 100), IsColor(Color::Green)) << "the cube has written a nearer depth";
  // Without the depth test the draw order alone decides, and the canvas with order 100001 is drawn
  // last.
  DefaultMaterial()->SetShader(Shader::Find("UI/UIZTestOff"));
  EXPECT_THAT(PixelAt(100, 100), IsColor(Color::Red));
  canvas->SetSortingOrder(99999);
  EXPECT_THAT(PixelAt(100, 100), IsColor(Color::Green));
}

TEST_F(CanvasTest, AWorldCanvasIsSeenAndHitWhereItStands) {
  Camera& camera = NewWith<Camera>();
  camera.SetOrthographic(true);
  // The size is half the visible height, so 400 units fill 200 pixels and the 40-unit image is 20
  // pixels wide.
  camera.SetOrthographicSize(200);
  canvas->SetRenderMode(RenderMode::World);
  canvas->SetWorldCamera(camera);
  canvas->GetTransform().SetPosition({0, 0, 10});
  NewImage({100, 100, 40, 40}, Color::Red);
  EXPECT_EQ(PixelsOf(Color::Red), 20 * 20);
  EXPECT_TRUE(EventSystem::Raycast({110, 110}).gameObject);
  // The image ends at pixel 120. Its unscaled rectangle would reach 140 and wrongly include this
  // point.
  EXPECT_FALSE(EventSystem::Raycast({125, 110}).gameObject);
}

TEST_F(CanvasTest, TheScalerFollowsTheScreen) {
  auto& scaler = AddTo<CanvasScaler>(*canvas);
  scaler.SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({100, 50});
  NewImage({0, 0, 10, 10}, Color::Red);
  // Matching the width gives a scale of 200 / 100 = 2. Matching the height, below, gives 200 / 50
  // = 4.
  EXPECT_EQ(PixelsOf(Color::Red), 20 * 20);
  scaler.SetMatchWidthOrHeight(1);
  EXPECT_EQ(PixelsOf(Color::Red), 40 * 40);
  scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  Screen::SetResolution(400, 150, false);
  // Expand takes the smaller of 400 / 100 = 4 and 150 / 50 = 3, so the canvas is 150 / 3 = 50
  // units high.
  EXPECT_EQ(PixelsOf(Color::Red), 30 * 30);
  EXPECT_FLOAT_EQ(canvas->GetRectTransform().Size().y, 50);
}

TEST_F(CanvasTest, GroupsMultiplyAlphaWithoutRebuildingMeshes) {
  auto& outer = New<CanvasGroup>({0, 0, 50, 50});
  auto& inner = AddTo<CanvasGroup>(NewImage({0, 0, 50, 50}, Color::White, &outer.GetTransform()));
  // Builds the first meshes before the counter is read, so that only later rebuilds would show.
  Step();
  const int64_t builds = CanvasSystem::Instance().meshBuilds;
  outer.SetAlpha(0.5f);
  inner.SetAlpha(0.5f);
  // 0.5 * 0.5 = 0.25 of white over black. Ignoring the outer group leaves 0.5.
  EXPECT_THAT(PixelAt(5, 5), IsColor({0.25f, 0.25f, 0.25f}));
  inner.SetIgnoreParentGroups(true);
  EXPECT_THAT(PixelAt(5, 5), IsColor(Color::Gray));
  EXPECT_EQ(CanvasSystem::Instance().meshBuilds, builds);
  inner.SetBlocksRaycasts(false);
  EXPECT_FALSE(EventSystem::Raycast({5, 5}).gameObject);
}

TEST_F(CanvasTest, StencilMasksNestAndLeaveNoTrace) {
  Mask& outer = AddTo<Mask>(NewImage({0, 0, 60, 60}, Color::Blue));
  Mask& inner = AddTo<Mask>(NewImage({40, 40, 60, 60}, Color::White, &outer.GetTransform()));
  inner.SetShowMaskGraphic(false);
  // Placed relative to the inner mask, red spans -60 to 240 and would cover the screen if it
  // weren't masked.
  Image& red = NewImage({-100, -100, 300, 300}, Color::Red, &inner.GetTransform());
  Mask& other = AddTo<Mask>(NewImage({150, 150, 10, 10}));
  NewImage({-150, -150, 200, 200}, Color::Green, &other.GetTransform());

  // The masks cover 0 to 60 and 40 to 100, so red shows only from 40 to 60. A later sibling mask
  // must still cut green to its own 10 by 10, which stencil values left behind would upset.
  EXPECT_EQ(PixelsOf(Color::Red), 20 * 20);
  EXPECT_EQ(PixelsOf(Color::Blue), 60 * 60 - 20 * 20);
  EXPECT_EQ(PixelsOf(Color::Green), 10 * 10);
  // Inside the inner mask but outside the outer one, so the hidden part isn't hit either.
  EXPECT_FALSE(EventSystem::Raycast({70, 70}).gameObject);
  outer.SetEnabled(false);
  EXPECT_EQ(PixelsOf(Color::Red), 60 * 60);
  red.SetMaskable(false);
  EXPECT_THAT(PixelAt(120, 120), IsColor(Color::Red));
}

TEST_F(CanvasTest, RectMasksIntersectCullAndLetGo) {
  auto& outer = New<RectMask>({0, 0, 60, 60});
  auto& inner = New<RectMask>({40, 40, 60, 60}, &outer.GetTransform());
  Image& red = NewImage({-10, -10, 50, 50}, Color::Red, &inner.GetTransform());
  std::vector<bool> culls;
  red.OnCullStateChanged().Add([&](bool culled) { culls.push_back(culled); });
  EXPECT_EQ(PixelsOf(Color::Red), 20 * 20);
  // Measured from the middle of the canvas: 40 - 100 = -60.
  EXPECT_EQ(inner.ClipRect(), Rect(-60, -60, 20, 20));

  red.GetRectTransform().SetAnchoredPosition({60, 60});
  EXPECT_EQ(PixelsOf(Color::Red), 0);
  // The image now lies wholly outside the clip, so it costs no draw at all.
  EXPECT_EQ(canvas->DrawCount(), 0);
  outer.SetEnabled(false);
  // Centred on 100, red spans 75 to 125, and the inner mask ends at 100, which leaves 25 on each
  // axis.
  EXPECT_EQ(PixelsOf(Color::Red), 25 * 25);
  EXPECT_EQ(culls, (std::vector{true, false}));
  // A canvas with its own sorting takes the image out of the masks above it.
  AddTo<Canvas>(red).SetOverrideSorting(true);
  EXPECT_EQ(PixelsOf(Color::Red), 50 * 50);
}

TEST_F(CanvasTest, GraphicsThatDoNotOverlapShareDrawsAndOnlyChangesAreRebuilt) {
  const Ref<Texture2D> atlas = QuartersTexture();
  Text* label = nullptr;
  for (int index = 0; index < 500; ++index) {
    // Five columns of cells that touch but don't overlap. Each label stays within its cell, so all
    // images can go into one draw and all labels into a second.
    const Rect cell(static_cast<float>(index % 5 * 40), static_cast<float>(index / 5 * 30), 40, 30);
    NewImage(cell).SetSprite(Sprite::New(atlas, {static_cast<float>(index % 2), 0, 1, 1}));
    label = &NewText({cell.x + 4, cell.y, 30, 30}, "7");
  }
  Step();
  EXPECT_EQ(canvas->DrawCount(), 2);

  const CanvasSystem& system = CanvasSystem::Instance();
  const std::pair before(system.meshBuilds, system.batchFills);
  Step(3);
  EXPECT_EQ(std::pair(system.meshBuilds, system.batchFills), before);
  label->SetText("8");
  Step();
  // One changed label costs one mesh and one batch, not 1000 meshes.
  EXPECT_EQ(std::pair(system.meshBuilds, system.batchFills), std::pair(before.first + 1, before.second + 1));
}

TEST_F(CanvasTest, BatchingNeverReordersWhatComesToOverlap) {
  NewImage({0, 0, 20, 20}, Color::Red);
  New<RawImage>({50, 0, 20, 20}).SetTexture(SolidTexture(Color::Green));
  Image& blue = NewImage({100, 0, 20, 20}, Color::Blue);
  Step();
  // Blue can join red's draw, past the green image between them, because it overlaps nothing.
  EXPECT_EQ(canvas->DrawCount(), 2);
  blue.GetRectTransform().SetAnchoredPosition({60, 10});
  EXPECT_THAT(PixelAt(60, 10), IsColor(Color::Blue));
  // Blue now lies on green and must come after it, so it can't share red's draw any more.
  EXPECT_EQ(canvas->DrawCount(), 3);
}

}  // namespace
}  // namespace Vell::UI
