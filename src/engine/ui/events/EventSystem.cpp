/*
 * Turns the touches, mouse and key state of a frame into UI events. A single Driver subscribes to
 * PreUpdate and keeps the pointers and the selected object; the static EventSystem functions read
 * and change that state. Each frame it handles the keys first, then the fingers, then the mouse,
 * and a pointer gets its raycast hit before it is told to press, drag or release. Raycasts go
 * through the shown canvases from the nearest to the farthest, and handlers may call back into
 * this code while it runs.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/base/Singleton.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/CanvasBatcher.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/Pointer.h"
#include "engine/ui/graphics/Graphic.h"

namespace Vell::UI {
namespace {

// The order must be that of MoveDirection, because UpdateKeys casts the index to it: index 2 is
// the right arrow and becomes MoveDirection::Right.
constexpr std::pair<KeyCode, Vector2> Arrows[] = {{KeyCode::LeftArrow, Vector2::Left},
                                                  {KeyCode::UpArrow, Vector2::Up},
                                                  {KeyCode::RightArrow, Vector2::Right},
                                                  {KeyCode::DownArrow, Vector2::Down}};

/// The pointers and the selection, and their work in each frame.
class Driver : public Singleton<Driver> {
 public:
  bool enabled = true;
  int dragThreshold = 10;
  Ref<GameObject> selected;
  std::vector<RaycastResult> hits;

  const Pointer* Find(int id) const {
    // Any negative id gets the left button's pointer; the three mouse pointers are moved with the
    // same hit, so it answers for them all.
    if (id < 0) return &mouse[0];
    const auto finger = std::ranges::find(fingers, id, IdOf);
    return finger != fingers.end() ? &*finger : nullptr;
  }

 private:
  static int IdOf(const Pointer& pointer) { return pointer.Data().pointerId; }

  void Update() {
    // SetEnabled only sets the flag, so presses end here at the next PreUpdate and not inside that
    // call. Later frames come here again but find nothing left to release.
    if (!enabled) return LetGo();
    UpdateKeys();
    UpdateFingers();
    UpdateMouse();
  }

  void LetGo() {
    for (const std::span<Pointer> pointers : {std::span<Pointer>(mouse), std::span<Pointer>(fingers)}) {
      for (Pointer& pointer : pointers) {
        // Clearing the hit first keeps IsPointerOverUI from answering with an old graphic, and the
        // unchanged position leaves a delta of zero.
        pointer.MoveTo(pointer.Data().position, {});
        pointer.Release(true);
        pointer.Hover(nullptr);
      }
    }
    fingers.clear();
  }

  void UpdateKeys() {
    if (!selected) return;
    // One event serves the whole frame, and its used flag is looked at only after the update
    // handler. The selection is read again for each send, so if a move handler selects another
    // object, a Return pressed in the same frame submits that one.
    AxisEventData event;
    Send(selected.Get(), &UpdateSelectedHandler::OnUpdateSelected, event);
    if (event.used) return;
    for (int index = 0; index < std::ssize(Arrows); ++index) {
      if (!Input::WasKeyPressed(Arrows[index].first)) continue;
      event.direction = static_cast<MoveDirection>(index);
      event.moveVector = Arrows[index].second;
      Send(selected.Get(), &MoveHandler::OnMove, event);
    }
    if (Input::WasKeyPressed(KeyCode::Return) || Input::WasKeyPressed(KeyCode::KeypadEnter)) {
      Send(selected.Get(), &SubmitHandler::OnSubmit, event);
    }
    if (Input::WasKeyPressed(KeyCode::Escape)) Send(selected.Get(), &CancelHandler::OnCancel, event);
  }

  void UpdateFingers() {
    // A lifted finger stays for the rest of its last frame, so that scripts can still ask where it was.
    std::erase_if(fingers, [](const Pointer& finger) {
      // A touch that has just begun may reuse the id of an entry from the last frame; dropping the
      // old entry lets the loop below start a fresh pointer, without the old position and press.
      const auto touch = std::ranges::find(Input::Touches(), IdOf(finger), &Touch::fingerId);
      return touch == Input::Touches().end() || touch->phase == TouchPhase::Began;
    });
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase == TouchPhase::Began) fingers.emplace_back(touch.fingerId, PointerButton::Left);
      const auto finger = std::ranges::find(fingers, touch.fingerId, IdOf);
      // A touch that began while the system was off has no pointer, and is ignored until the
      // finger is lifted and put down again.
      if (finger == fingers.end()) continue;
      finger->MoveTo(touch.position, EventSystem::Raycast(touch.position));
      finger->Hover(finger->Data().currentRaycast.gameObject.Get());
      if (touch.phase == TouchPhase::Began) finger->Press();
      finger->Drag(static_cast<float>(dragThreshold));
      if (!touch.IsOver()) continue;
      finger->Release(touch.phase == TouchPhase::Cancelled);
      finger->Hover(nullptr);
    }
  }

  void UpdateMouse() {
    // Where there is no mouse its position stays (0, 0), and must not hover over that corner.
    mouseSeen |= Input::MousePosition() != Vector2::Zero || Input::IsMouseHeld();
    if (!mouseSeen) return;
    const RaycastResult hit = EventSystem::Raycast(Input::MousePosition());
    for (Pointer& pointer : mouse) {
      const auto button = static_cast<MouseButton>(pointer.Data().button);
      pointer.MoveTo(Input::MousePosition(), hit);
      // Only the left button's pointer hovers, so that an object gets one enter and one exit for
      // the mouse instead of three.
      if (button == MouseButton::Left) pointer.Hover(hit.gameObject.Get());
      if (Input::WasMousePressed(button)) pointer.Press();
      pointer.Drag(static_cast<float>(dragThreshold));
      if (Input::WasMouseReleased(button)) pointer.Release(false);
    }
    mouse[0].Scroll(Input::WheelDelta());
  }

  std::array<Pointer, 3> mouse{{{-1, PointerButton::Left}, {-2, PointerButton::Right}, {-3, PointerButton::Middle}}};
  std::vector<Pointer> fingers;
  bool mouseSeen = false;
  Subscription frame = Engine::Phase(FramePhase::PreUpdate).Add([this] { Update(); });
  Subscription gestures = Gestures::OverUIQuery().Add([](Vector2 position, bool& overUI) {
    // Only ever set to true, so that a yes from another subscriber is kept.
    if (EventSystem::Raycast(position).gameObject) overUI = true;
  });
};

/// Whether a pointer at that point looks at the canvas through its camera.
bool CanReach(const Canvas& canvas, const Camera* camera, Vector2 screenPoint) {
  return canvas.IsOverlay() || (camera && canvas.PixelRect().Contains(screenPoint));
}

/// Overlays come before cameras, later cameras before earlier ones, then higher orders and nearer canvases.
auto Nearness(const Canvas& canvas) {
  const Camera* camera = canvas.EventCamera();
  const Vector3 position = canvas.RootCanvas().GetTransform().Position();
  const float distance = camera ? Vector3::Distance(camera->GetTransform().Position(), position) : 0;
  // Sorted with std::greater, so larger values come first: no camera counts as infinite depth, and
  // the distance is negated so that 3 units (-3) beat 8 units (-8). The instance id settles ties,
  // which keeps equal canvases in the same order from call to call.
  return std::tuple(camera ? camera->Depth() : Math::Infinity, canvas.SortingOrder(), -distance, canvas.InstanceId());
}

/// Adds what lies at a point, the nearest first, until there are that many.
void CollectHits(Vector2 screenPoint, size_t most, std::vector<RaycastResult>& results) {
  // Filters may cast rays of their own, so each search takes the spare lists rather than share them.
  struct Spare {
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> graphics;
  };
  Spare lists = std::move(Singleton<Spare>::Instance());
  lists.canvases = CanvasSystem::Instance().ShownCanvases();
  std::ranges::sort(lists.canvases, std::greater(), [](const Canvas* canvas) { return Nearness(*canvas); });
  results.clear();
  for (const Canvas* canvas : lists.canvases) {
    Camera* camera = canvas->EventCamera();
    if (results.size() >= most || !CanReach(*canvas, camera, screenPoint)) continue;
    canvas->Batcher().FindCandidates(screenPoint, lists.graphics);
    for (const Graphic* graphic : lists.graphics) {
      if (results.size() >= most || !graphic->IsActiveAndEnabled() || !graphic->GetCanvas()->ReceivesEvents() ||
          !graphic->Raycast(screenPoint, camera))
        continue;
      const Vector3 world = ScreenPoints::ToWorld(graphic->GetRectTransform(), screenPoint, camera).value_or(Vector3());
      results.push_back({graphic->GetGameObject(), camera, world, canvas->SortingOrder()});
    }
  }
  Singleton<Spare>::Instance() = std::move(lists);
}

}  // namespace

void EventSystem::Start() { Driver::Instance(); }

bool EventSystem::Enabled() { return Driver::Instance().enabled; }

void EventSystem::SetEnabled(bool value) { Driver::Instance().enabled = value; }

int EventSystem::DragThreshold() { return Driver::Instance().dragThreshold; }

void EventSystem::SetDragThreshold(int pixels) { Driver::Instance().dragThreshold = pixels; }

Ref<GameObject> EventSystem::Selected() { return Driver::Instance().selected.Get(); }

void EventSystem::SetSelected(const Ref<GameObject>& object) {
  Driver& driver = Driver::Instance();
  if (driver.selected == object) return;
  // Copied, because the parameter refers to the caller's variable, which a handler may change.
  const Ref<GameObject> wanted = object;
  EventData event;
  // The new selection is in place before the old object hears of it. If B replaces A and A's
  // handler selects C, the nested call tells C, and the check below finds that B is no longer
  // selected, so B gets no OnSelect.
  Send(std::exchange(driver.selected, wanted).Get(), &DeselectHandler::OnDeselect, event);
  // A handler may have selected something else meanwhile.
  if (driver.selected == wanted) Send(wanted.Get(), &SelectHandler::OnSelect, event);
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  CollectHits(screenPoint, SIZE_MAX, results);
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
  // The list is taken out of the driver while in use, so a filter that raycasts works on a list of
  // its own; handing it back keeps its memory for the next call.
  std::vector<RaycastResult> hits = std::move(Driver::Instance().hits);
  CollectHits(screenPoint, 1, hits);
  const RaycastResult nearest = hits.empty() ? RaycastResult() : hits.front();
  Driver::Instance().hits = std::move(hits);
  return nearest;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
  const Pointer* pointer = Driver::Instance().Find(pointerId);
  // Answers from the hit that the last update stored, and casts no ray.
  return pointer && pointer->Data().currentRaycast.gameObject.IsSet();
}

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.StaticProperty("Enabled", &Enabled, &SetEnabled)
      .StaticProperty("DragThreshold", &DragThreshold, &SetDragThreshold)
      .StaticProperty("Selected", &Selected, &SetSelected)
      .Static("IsPointerOverUI", &IsPointerOverUI, PointerEventData::MouseId)
      .Static("Raycast", &Raycast)
      .Static("RaycastAll", [](Vector2 screenPoint) {
        std::vector<RaycastResult> results;
        RaycastAll(screenPoint, results);
        return results;
      });
}

}  // namespace Vell::UI
