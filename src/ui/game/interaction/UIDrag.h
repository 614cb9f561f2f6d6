#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Value.h"
#include "engine/ui/RectBehaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Halcyra {

/// Drag and drop of a UI element that carries data for the scripts. While dragged, the element draws above all other
/// UI through a canvas of its own, which the end of the drag removes again.
class UIDrag final : public Vell::UI::RectBehaviour,
                     public Vell::UI::BeginDragHandler,
                     public Vell::UI::DragHandler,
                     public Vell::UI::EndDragHandler,
                     public Vell::UI::DropHandler {
 public:
  /// The dragged element's data and its object, handed to the element it is dropped on.
  using DropCallBackAction = Vell::Callback<void(Vell::Value, Vell::Ref<Vell::GameObject>)>;

  /// The sorting order of a dragged element's canvas.
  static constexpr int DraggedSortingOrder = 999999;

  static void Describe(Vell::TypeBuilder<UIDrag>& type);

  void SetDragData(Vell::Value value) { dragData = std::move(value); }
  const Vell::Value& GetDragData() const { return dragData; }
  void SetIsCanDrag(bool value) { isCanDrag = value; }
  void SetIsCanDrop(bool value) { isCanDrop = value; }
  void ListenBeginDragCallback(const Vell::Action& callback) { beginDragCallback.Add(callback); }
  void UnListenBeginDragCallback(const Vell::Action& callback) { beginDragCallback.Remove(callback); }
  void ListenEndDragCallback(const Vell::Action& callback) { endDragCallback.Add(callback); }
  void UnListenEndDragCallback(const Vell::Action& callback) { endDragCallback.Remove(callback); }
  void ListenDropCallback(const DropCallBackAction& callback) { dropCallback.Add(callback); }
  void UnListenDropCallback(const DropCallBackAction& callback) { dropCallback.Remove(callback); }
  /// Puts the element back where its drag started, unless that was exactly the world origin, and removes any canvas
  /// on its object.
  void Resume();

  void OnBeginDrag(Vell::UI::PointerEventData& event) override;
  void OnDrag(Vell::UI::PointerEventData& event) override;
  void OnEndDrag(Vell::UI::PointerEventData& event) override;
  void OnDrop(Vell::UI::PointerEventData& event) override;

 private:
  bool isCanDrag = false;
  bool isCanDrop = false;
  Vell::Value dragData;
  Vell::Event<> beginDragCallback;
  Vell::Event<> endDragCallback;
  Vell::Event<Vell::Value, Vell::Ref<Vell::GameObject>> dropCallback;
  Vell::Vector3 orginalPos;  ///< The world position at the start of the last drag.
};

}  // namespace Halcyra
