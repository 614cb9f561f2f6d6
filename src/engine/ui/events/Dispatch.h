#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/events/Handlers.h"

namespace Vell::UI {

/// Whether a running component of the object is a `Handler`.
template <class Handler>
bool Handles(const GameObject& object) {
  for (const Component* component : object.Components()) {
    if (component->IsActiveAndEnabled() && component->GetType().IsA(TypeOf<Handler>())) return true;
  }
  return false;
}

/// The nearest object from `start` upwards that handles such events; null when there is none.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
  for (Transform* node = start ? &start->GetTransform() : nullptr; node; node = node->Parent()) {
    if (Handles<Handler>(node->GetGameObject())) return &node->GetGameObject();
  }
  return nullptr;
}

/// Gives an event to the running handlers of one object, which may be null, and logs what they throw:
/// `Send(object, &SubmitHandler::OnSubmit, event)`. True when there was one.
template <class Handler, class Data>
bool Send(GameObject* object, void (Handler::*handle)(Data&), std::type_identity_t<Data>& event) {
  if (!object || !Handles<Handler>(*object)) return false;
  object->ForEachComponent([&](Component& component) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsActiveAndEnabled()) (handler->*handle)(event);
  });
  return true;
}

/// Gives it to the nearest object from `start` upwards that handles it, and answers that object.
template <class Handler, class Data>
Ref<GameObject> SendUpwards(GameObject* start, void (Handler::*handle)(Data&), std::type_identity_t<Data>& event) {
  const Ref<GameObject> target = FindHandler<Handler>(start);
  Send(target.Get(), handle, event);
  return target;
}

}  // namespace Vell::UI
