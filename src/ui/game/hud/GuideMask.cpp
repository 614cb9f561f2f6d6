/*
 * Shrinks a hole in a mask material from the whole screen onto one UI rectangle, one step per
 * frame. A request to play starts the task at once if the material is known, and otherwise waits
 * in isPlay until OnStart finds one. The task keeps the current radius in the material and reads
 * it back at each step, while the target's position is measured anew, so the hole follows a moving
 * target. References are tested again before each step, as their objects may be gone after a wait.
 */
#include "ui/game/hud/GuideMask.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"

namespace Halcyra {

using namespace Vell;
using UI::RectTransform;

namespace {

struct GuideMaskState {
  Ref<GuideMask> instance;
};

struct Ids {
  PropertyId radius{"_Radius"};
  PropertyId centerX{"_Center_X"};
  PropertyId centerY{"_Center_Y"};
  PropertyId centerXR{"_Center_XR"};
  PropertyId centerYR{"_Center_YR"};
};

const Ids& Properties() {
  static const Ids ids;
  return ids;
}

/// The camera through which the root's canvas is seen: none for an overlay.
const Camera* ViewOf(const RectTransform& root, const Camera& camera) {
  const UI::Canvas* canvas = UI::Canvas::Of(root);
  return canvas && canvas->IsOverlay() ? nullptr : &camera;
}

}  // namespace

GuideMask* GuideMask::Instance() { return Singleton<GuideMaskState>::Instance().instance.Get(); }

void GuideMask::SetInstance(GuideMask* value) { Singleton<GuideMaskState>::Instance().instance = value; }

void GuideMask::OnCreate() { SetInstance(this); }

void GuideMask::OnStart() {
  if (ma) return;
  if (const auto* image = GetComponent<UI::Image>()) ma = image->GetMaterial();
  if (!ma) {
    Log::Error("Can not find GuideMaskShader!");
    return;
  }
  if (isPlay) {
    isPlay = false;
    StartTask(ChangeEffect());
  }
}

void GuideMask::DoChangeEffect() {
  if (ma) {
    StartTask(ChangeEffect());
  } else {
    isPlay = true;
  }
}

void GuideMask::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
  Graphics::Blit(Ref<Texture>(source), destination ? Ref(*destination) : Ref<RenderTexture>(), ma);
}

Task GuideMask::ChangeEffect() {
  // The task dies with this component, so `this` holds throughout; the rectangles and the camera may not.
  const Ids& ids = Properties();
  const Ref<Vell::Material> material = ma;
  // With nothing to close on, the hole stays at its full starting radius and the task ends.
  if (!rootRect || !uiRect || !cam) {
    material->SetFloat(ids.radius, radius);
    co_await Wait::Frame();
    co_await Wait::Frame();
    co_return;
  }
  material->SetFloat(ids.radius, radius);
  for (const PropertyId& centre : {ids.centerX, ids.centerY, ids.centerXR, ids.centerYR}) {
    material->SetFloat(centre, 0.5F);
  }
  const float pro = rootRect->LocalRect().width / rootRect->LocalRect().height;
  co_await Wait::RealSeconds(waitTime);
  if (!rootRect || !uiRect || !cam || !material) co_return;

  float addDis = ChangeSpeed;
  // Sizes are taken once, after the wait, so a target resized during the run does not change the
  // hole's final size.
  const Vector2 rootSize = rootRect->LocalRect().Size();
  const Vector2 uiSize = uiRect->LocalRect().Size();
  const float ui_w = uiSize.x / rootSize.x;
  const float ui_h = uiSize.y / rootSize.y;
  const bool wide = uiSize.x > uiSize.y;
  const float a = wide ? ui_h : ui_w;
  const float b = wide ? ui_w : ui_h;
  // A 400 by 100 target in a 2000 by 1000 root has a = 0.1 and b = 0.2, giving 0.071 + 0.158 =
  // 0.229. The second root is taken of (b - a/2)² + a²/4, which cannot be negative.
  const float min_radius = std::sqrt(a * a / 2) + std::sqrt(a * a / 2 + b * b - a * b);
  count = 2;
  while (true) {
    if (!rootRect || !uiRect || !cam || !material) co_return;
    const float r = material->GetFloat(ids.radius);
    // The last step is clamped to exactly min_radius, so this test then ends the loop; a target so
    // large that min_radius reaches 2 ends it on the first pass.
    if (r <= min_radius) {
      co_await Wait::Frame();
      co_return;
    }
    const Camera* view = ViewOf(*rootRect, *cam);
    const Vector2 screen = UI::ScreenPoints::FromWorld(uiRect->Position(), view);
    const Vector2 p = UI::ScreenPoints::ToLocal(*rootRect, screen, view).value_or(Vector2::Zero);
    const Vector2 pivot = uiRect->Pivot();
    // Moves from the pivot to the target's centre, then to 0..1, taking the root's origin to be at
    // its middle: in a root 2000 wide, a target 200 wide with pivot 0 at p.x = -100 gives 0.5.
    const float cx = (p.x + (0.5F - pivot.x) * uiSize.x + rootSize.x * 0.5F) / rootSize.x;
    const float cy = (p.y + (0.5F - pivot.y) * uiSize.y + rootSize.y * 0.5F) / rootSize.y;
    if (wide) {
      // Each centre lies half the target's height inside one end; dividing by pro turns a share of
      // the height into one of the width. The 400 by 100 target centred at 0.5, with pro 2, gets
      // 0.425 and 0.575.
      material->SetFloat(ids.centerX, cx - ui_w / 2 + (ui_h / 2) / pro);
      material->SetFloat(ids.centerXR, cx + ui_w / 2 - (ui_h / 2) / pro);
      material->SetFloat(ids.centerY, cy);
      material->SetFloat(ids.centerYR, cy);
    } else {
      material->SetFloat(ids.centerX, cx);
      material->SetFloat(ids.centerXR, cx);
      material->SetFloat(ids.centerY, cy - ui_h / 2 + pro * ui_w / 2);
      material->SetFloat(ids.centerYR, cy + ui_h / 2 - pro * ui_w / 2);
    }
    // Within 0.25 of the goal the speed is multiplied at each step, with 0.05 as a floor so that
    // the hole still closes; the default factor of 0 goes straight to that floor.
    if (count - min_radius <= 0.25F) addDis = std::max(addDis * Acceleration, 0.05F);
    const float next = r - addDis * std::min(Time::FixedDeltaTime(), 0.03F);
    count = next;
    material->SetFloat(ids.radius, std::max(next, min_radius));
    co_await Wait::Frame();
  }
}

void GuideMask::Describe(TypeBuilder<GuideMask>& type) {
  using Self = GuideMask;
  type.Field("ma", &Self::ma)
      .PublicField("ChangeSpeed", &Self::ChangeSpeed)
      .PublicField("Acceleration", &Self::Acceleration)
      .PublicField("waitTime", &Self::waitTime)
      .PublicField("uiRect", &Self::uiRect)
      .PublicField("rootRect", &Self::rootRect)
      .PublicField("cam", &Self::cam)
      .Method("DoChangeEffect", &Self::DoChangeEffect)
      .Property("Material", &Self::Material)
      .Property("Count", &Self::Count)
      .StaticProperty("Instance", &Self::Instance, &Self::SetInstance);
}

}  // namespace Halcyra
