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

  /// Sets the value that the element carries to whatever it is dropped on.
  void SetDragData(Vell::Value value) { dragData = std::move(value); }
  /// The value that the element carries to whatever it is dropped on.
  const Vell::Value& GetDragData() const { return dragData; }
  /// Sets whether the element can be dragged.
  void SetIsCanDrag(bool value) { isCanDrag = value; }
  /// Sets whether other elements can be dropped on this one.
  void SetIsCanDrop(bool value) { isCanDrop = value; }
  /// Calls the function whenever a drag of the element begins.
  void ListenBeginDragCallback(const Vell::Action& callback) { beginDragCallback.Add(callback); }
  /// Stops calling a function that `ListenBeginDragCallback` added.
  void UnListenBeginDragCallback(const Vell::Action& callback) { beginDragCallback.Remove(callback); }
  /// Calls the function whenever a drag of the element ends.
  void ListenEndDragCallback(const Vell::Action& callback) { endDragCallback.Add(callback); }
  /// Stops calling a function that `ListenEndDragCallback` added.
  void UnListenEndDragCallback(const Vell::Action& callback) { endDragCallback.Remove(callback); }
  /// Calls the function with the dragged element's data and object whenever one is dropped on this element.
  void ListenDropCallback(const DropCallBackAction& callback) { dropCallback.Add(callback); }
  /// Stops calling a function that `ListenDropCallback` added.
  void UnListenDropCallback(const DropCallBackAction& callback) { dropCallback.Remove(callback); }
  /// Puts the element back where its drag started, unless that was exactly the world origin, and removes any canvas
  /// on its object.
  void Resume();

  void OnBeginDrag(Vell::UI::PointerEventData& event) override;
  void OnDrag(Vell::UI::PointerEventData& event) override;
  void OnEndDrag(Vell::UI::PointerEventData& event) override;
  void OnDrop(Vell::UI::PointerEventData& event) override;

 private:
  bool isCanDrag = false;           ///< Whether the element can be dragged.
  bool isCanDrop = false;           ///< Whether other elements can be dropped on this one.
  Vell::Value dragData;             ///< What the element carries to whatever it is dropped on.
  Vell::Event<> beginDragCallback;  ///< Raised when a drag of the element begins.
  Vell::Event<> endDragCallback;    ///< Raised when a drag of the element ends.
  Vell::Event<Vell::Value, Vell::Ref<Vell::GameObject>> dropCallback;  ///< Raised when an element is dropped here.
  Vell::Vector3 orginalPos;  ///< The world position at the start of the last drag.
};

}  // namespace Halcyra
