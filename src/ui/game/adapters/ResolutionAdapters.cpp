/*
 * Fits UI to the shape of the screen. One component picks the canvas scaler's match once at start.
 * Another rescales a raw image on every update, reading both rectangles afresh, so it follows a
 * resize or a new texture without being told. The third polls the screen size on unscaled time and
 * keeps the result in its own fields.
 */
#include "ui/game/adapters/ResolutionAdapters.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

void ResolutionAdapter::OnStart() {
  canvas = GetComponent<Canvas>();
  if (canvas && canvas->IsRootCanvas()) Adapt();
}

void ResolutionAdapter::Adapt() {
  if (!scaler) scaler = GetComponent<CanvasScaler>();
  if (!scaler) return;
  // The casts keep the fraction: 2400 by 1080 gives 2.22, where whole division would give 2.
  const float screenAspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  const Vector2 reference = scaler->ReferenceResolution();
  // With a 1920 by 1080 reference (1.78), a 2400 by 1080 screen gives 1 and a 1600 by 1200 screen
  // gives 0. An equal aspect also gives 0.
  scaler->SetMatchWidthOrHeight(screenAspect > reference.x / reference.y ? 1.0f : 0.0f);
}

void ResolutionImageAdapter::OnStart() {
  if (!rawimage) return;
  RectTransform& image = rawimage->GetRectTransform();
  image.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  image.SetPivot({0.5f, 0.5f});
  if (rawimage->GetTexture()) rawimage->SetNativeSize();
  RectTransform& own = GetRectTransform();
  // Stretched anchors make this rectangle follow the parent, so the size that `Adapt` reads is the
  // area to cover.
  own.SetAnchors({0, 0}, {1, 1});
  own.SetPivot({0.5f, 0.5f});
  Adapt();
}

void ResolutionImageAdapter::Adapt() {
  if (!rawimage) return;
  if (rawimage->GetTexture()) rawimage->SetNativeSize();
  RectTransform& image = rawimage->GetRectTransform();
  const Vector2 imageSize = image.LocalRect().Size();
  const Vector2 ownSize = GetRectTransform().LocalRect().Size();
  if (imageSize.x == 0 || imageSize.y == 0 || ownSize.x == 0 || ownSize.y == 0) return;
  const float sx = is_limit_scale || ownSize.x > imageSize.x ? ownSize.x / imageSize.x : 1;
  const float sy = is_limit_scale || ownSize.y > imageSize.y ? ownSize.y / imageSize.y : 1;
  // The larger factor covers both axes. A 1600 by 900 image in a 1200 by 600 rectangle has factors
  // 0.75 and 0.67 with `is_limit_scale`; 0.75 gives 1200 by 675. Without the flag both factors are
  // 1.
  const float scale = std::max(sx, sy);
  const Vector3 current = image.LocalScale();
  if (current.x != scale || current.y != scale) image.SetLocalScale({scale, scale, scale});
}

void ResolutionChangeSize::OnStart() { aspect = static_cast<float>(widthScale) / static_cast<float>(heightScale); }

void ResolutionChangeSize::OnUpdate() {
  const float now = Time::UnscaledTime();
  if (!(now - currentTime > DELA_TIME)) return;
  curScreenWidth = Screen::Width();
  curScreenHeight = Screen::Height();
  if (curScreenWidth != screenWidth || curScreenHeight != screenHeight) {
    screenWidth = curScreenWidth;
    screenHeight = curScreenHeight;
  }
  // Stamped on each check, changed or not, so a long frame leads to one check and no catching up.
  currentTime = now;
}

void ResolutionAdapter::Describe(TypeBuilder<ResolutionAdapter>& type) {
  type.Field("canvas", &ResolutionAdapter::canvas).Field("scaler", &ResolutionAdapter::scaler);
}

void ResolutionImageAdapter::Describe(TypeBuilder<ResolutionImageAdapter>& type) {
  type.Field("rawimage", &ResolutionImageAdapter::rawimage)
      .Field("is_limit_scale", &ResolutionImageAdapter::is_limit_scale)
      .Method("Adapt", &ResolutionImageAdapter::Adapt);
}

void ResolutionChangeSize::Describe(TypeBuilder<ResolutionChangeSize>& type) {
  type.Field("screenWidth", &ResolutionChangeSize::screenWidth)
      .Field("screenHeight", &ResolutionChangeSize::screenHeight)
      .Field("curScreenWidth", &ResolutionChangeSize::curScreenWidth)
      .Field("curScreenHeight", &ResolutionChangeSize::curScreenHeight)
      .Field("widthScale", &ResolutionChangeSize::widthScale)
      .Field("heightScale", &ResolutionChangeSize::heightScale)
      .Field("aspect", &ResolutionChangeSize::aspect)
      .Field("currentTime", &ResolutionChangeSize::currentTime)
      .Field("DELA_TIME", &ResolutionChangeSize::DELA_TIME);
}

}  // namespace Halcyra
