#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/RaycastHit.h"

namespace Vell {
class Camera;
namespace UI {
class RectTransform;
}  // namespace UI
struct Gesture;
}  // namespace Vell

namespace Halcyra {

/// Turns single taps into picks: the nearest tappable object under the finger runs its click listener, and otherwise
/// the ground listeners hear where the tap met the walkable ground. It sits on the scene camera's object. Taps inside
/// the reserved rectangle are ignored.
class ClickManager final : public Vell::Behaviour {
 public:
  using GroundCallback = Vell::Callback<void(const Vell::RaycastHit&)>;

  static void Describe(Vell::TypeBuilder<ClickManager>& type);

  /// The manager made most recently and not yet destroyed.
  static ClickManager* Instance();

  /// Adds a ground listener and returns all of them as one callback, which removes them all when passed back.
  GroundCallback ListenClickGround(const GroundCallback& callback);
  /// Removes the last run of listeners that matches: one listener, or the whole run that a combined callback holds.
  void UnlistenClickGround(const GroundCallback& callback);
  /// Reserves the screen rectangle between the UI rectangle's two offsets, taken as pixels.
  void SetResearveArea(const Vell::UI::RectTransform& area);
  /// The same with a rectangle given in screen pixels: clicks inside it pick nothing in the scene.
  void SetReserveRect(Vell::Rect pixels) { reserve_rect = pixels; }
  /// What a tap at that screen position does.
  void OnTap(Vell::Vector2 position);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Vell::Rect reserve_rect;
  Vell::Ref<Vell::Camera> lookCamera;
  std::vector<GroundCallback> clickGroundEvent;
  Vell::Subscription tap;
};

}  // namespace Halcyra
