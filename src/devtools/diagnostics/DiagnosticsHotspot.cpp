/*
 * Decides from this frame's input whether the bench opens, and draws the blinking hints over the
 * hot spots. IsTrigger keeps the click count between frames, while the drawing changes no state of
 * its own. Clicks and drawing both pass through TransformSpot, so the area that blinks is the area
 * that responds.
 */
#include "devtools/diagnostics/DiagnosticsHotspot.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float blinkAlpha = 0.6F;

// Shows only while the sine is above 0.5, a third of each cycle, and peaks at (1 - 0.5) * 0.6 =
// 0.3.
float Blink(float speed) { return Math::Clamp01(std::sin(speed * Time::GameTime()) - 0.5F) * blinkAlpha; }

}  // namespace

bool DiagnosticsHotspot::IsTrigger() {
  if (std::ranges::any_of(hotKeys, [](KeyCode key) { return Input::WasKeyPressed(key); })) return true;
  if (!IsClickSpot()) return false;
  const float now = Time::UnscaledTime();
  // The gap runs from the previous click. Clicks at 10.0, 10.3 and 10.6 set the counter to 0, 1
  // and 2, and the third opens the bench; a click after a longer pause counts as a new first one.
  if (now - hotSpotClickTime < clickGap) {
    if (++hotSpotClickCounter >= 2) return true;
  } else {
    hotSpotClickCounter = 0;
  }
  hotSpotClickTime = now;
  return false;
}

bool DiagnosticsHotspot::IsClickSpot() const {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Ended && IsOnSpot(touch.position)) return true;
  }
  return Input::WasMouseReleased(MouseButton::Left) && IsOnSpot(Input::MousePosition());
}

bool DiagnosticsHotspot::IsOnSpot(Vector2 bottomUp) const {
  // Input counts y from the bottom and spots from the top: on a screen 1080 high, 1000 becomes 80.
  const Vector2 topDown(bottomUp.x, static_cast<float>(Screen::Height()) - bottomUp.y);
  return std::ranges::any_of(hotSpots, [&](const Rect& spot) { return TransformSpot(spot).Contains(topDown); });
}

Rect DiagnosticsHotspot::TransformSpot(const Rect& spot) {
  const auto longer = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
  return {spot.x * longer, spot.y * longer, spot.height * longer, spot.width * longer};
}

void DiagnosticsHotspot::DrawTips(Color color) const {
  const Color tint = Gui::Tint();
  Gui::SetTint(color);
  const Ref<Texture> texture = hotSpotTexture ? hotSpotTexture : Ref<Texture>(Texture2D::White());
  for (const Rect& spot : hotSpots) Gui::Image(TransformSpot(spot), texture);
  Gui::SetTint(tint);
}

void DiagnosticsHotspot::DrawClickTips() const { DrawTips(Color::White.WithAlpha(Blink(1))); }
void DiagnosticsHotspot::DrawErrorTips() const { DrawTips(Color::Red.WithAlpha(Blink(4))); }

void DiagnosticsHotspot::Describe(TypeBuilder<DiagnosticsHotspot>& type) {
  type.Field("hotKeys", &DiagnosticsHotspot::hotKeys)
      .Field("hotSpots", &DiagnosticsHotspot::hotSpots)
      .Field("hotSpotTexture", &DiagnosticsHotspot::hotSpotTexture);
}

}  // namespace Halcyra
