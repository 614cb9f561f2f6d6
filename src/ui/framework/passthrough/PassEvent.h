#pragma once

#include <vector>

#include "engine/base/ScopeExit.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/EventSystem.h"

namespace Halcyra {

/// Hands one event to the nearest object under the pointer other than the one that caught it: the running handlers of
/// that kind on that object alone, not on its parents. `passing` is the passing component's own flag: a request that
/// comes back to it while its pass runs is ignored, so that stacked pass-throughs end.
template <class Handler, class Data>
void PassBeneath(bool& passing, std::vector<Vell::UI::RaycastResult>& results, Vell::UI::PointerEventData& event,
                 void (Handler::*handle)(Data&)) {
  if (passing) return;
  Vell::UI::EventSystem::RaycastAll(event.position, results);
  passing = true;
  const Vell::ScopeExit done([&] { passing = false; });
  const Vell::Ref<Vell::GameObject> caught = event.currentRaycast.gameObject;
  Vell::Ref<Vell::GameObject> beneath;
  for (const Vell::UI::RaycastResult& result : results) {
    if (result.gameObject && result.gameObject != caught.Get()) {
      beneath = result.gameObject;
      break;
    }
  }
  // The list is shared, and a handler may start another pass; the target is a copy.
  Vell::UI::Send(beneath.Get(), handle, event);
}

/// The base of the components that let an overlay react to a pointer event and still hand it to what lies beneath.
class PassEvent : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<PassEvent>& type);

  /// Passes one event of the handler's kind to the object beneath: `PassEventDown(event, &SubmitHandler::OnSubmit)`.
  template <class Handler, class Data>
  void PassEventDown(Vell::UI::PointerEventData& event, void (Handler::*handle)(Data&)) {
    PassBeneath(passing, Results(), event, handle);
  }

  /// Whether a pass of this component is under way.
  bool Passing() const { return passing; }

 protected:
  PassEvent() = default;

 private:
  /// One list for every pass of the class; a pass is done with it before another starts.
  static std::vector<Vell::UI::RaycastResult>& Results();

  bool passing = false;
};

/// Reacts to a click and passes the submit and then the click to what lies beneath.
class PassPointerClickEvent final : public PassEvent, public Vell::UI::PointerClickHandler {
 public:
  static void Describe(Vell::TypeBuilder<PassPointerClickEvent>&) {}
  void OnPointerClick(Vell::UI::PointerEventData& event) override;
};

/// Passes a press to what lies beneath.
class PassPointerDownEvent final : public PassEvent, public Vell::UI::PointerDownHandler {
 public:
  static void Describe(Vell::TypeBuilder<PassPointerDownEvent>&) {}
  void OnPointerDown(Vell::UI::PointerEventData& event) override;
};

/// Passes a release to what lies beneath.
class PassPointerUpEvent final : public PassEvent, public Vell::UI::PointerUpHandler {
 public:
  static void Describe(Vell::TypeBuilder<PassPointerUpEvent>&) {}
  void OnPointerUp(Vell::UI::PointerEventData& event) override;
};

}  // namespace Halcyra
