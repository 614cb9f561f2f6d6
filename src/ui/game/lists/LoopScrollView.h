#pragma once

#include <list>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/ui/RectBehaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Vell::UI {
class LinearLayoutGroup;
class ScrollView;
}  // namespace Vell::UI

namespace Halcyra {

/// An endless scroll view: a few more child views than fit the view, in a layout group under `loopRoot`, and as the
/// content scrolls the child at one end moves to the other, with `flushAction` told which data index it shows now.
/// The indices go below 0 before the start. With `isPage`, a slowing scroll snaps to whole cells.
///
/// The children are made once, when it is created, from the template's and the viewport's sizes then; a template or
/// a viewport of no length along the axis gives no children.
class LoopScrollView final : public Vell::UI::RectBehaviour,
                             public Vell::UI::BeginDragHandler,
                             public Vell::UI::EndDragHandler {
 public:
  using FlushAction = Vell::Callback<void(Vell::Ref<Vell::GameObject> child, int index)>;

  /// Seconds of unscaled time over which the speed is measured.
  static constexpr float SpeedInterval = 0.05F;

  static void Describe(Vell::TypeBuilder<LoopScrollView>& type);

  /// Replaces `flushAction`.
  void AddFlushListener(const FlushAction& action) { flushAction = action; }
  /// Tells `flushAction` of every child, in display order.
  void FlushAllChild();
  /// Tweens the normalised position by that many cells over `duration` seconds, then calls `complete`.
  void Move(float stepCount, float duration, const Vell::Action& complete);
  /// With `isPage`, tweens the normalised position to the nearest whole cell over `snapTweenTime`.
  void Snap();
  /// The template's length along the axis now.
  float GetChildSize() const;
  /// The viewport's length along the axis now.
  float GetViewSize() const;
  /// The normalised position of the whole cell nearest the current one; halves go to the even cell.
  float GetNearestPagePos() const;
  /// One cell in normalised scroll units; 0 when nothing can scroll.
  float GetSingleChildNormalizePos() const;

  void OnBeginDrag(Vell::UI::PointerEventData& event) override;
  void OnEndDrag(Vell::UI::PointerEventData& event) override;

  /// The child views in display order, from the one at the start.
  std::vector<Vell::Ref<Vell::GameObject>> GoLinkedList() const { return {goLinkedList.begin(), goLinkedList.end()}; }
  void SetGoLinkedList(const std::vector<Vell::Ref<Vell::GameObject>>& value) {
    goLinkedList.assign(value.begin(), value.end());
  }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Vell::UI::ScrollView& RequireScrollRect() const;
  void InitContent();
  /// The content's and the loop root's positions together, along the axis, counted the way the view scrolls.
  float Scrolled() const;
  float ContentPosition() const;
  float NormalizedPosition() const;
  void TweenNormalizedPosition(float to, float duration, const Vell::Action& complete);
  void MoveFirstToEnd();
  void MoveLastToStart();
  void ShiftLoopRoot(float units);
  void Flush(const Vell::Ref<Vell::GameObject>& child, int index) const;

  bool isVertical = true;                       ///< Whether it scrolls up and down rather than sideways.
  bool isPage = false;                          ///< Whether a slowing scroll snaps to whole cells.
  float snapTweenTime = 0.2F;                   ///< Seconds that a snap takes.
  float startSnapSpeed = 400;                   ///< Units a second below which snapping starts.
  Vell::Ref<Vell::GameObject> childItemPrefab;  ///< The template that every child view is a copy of.
  Vell::Ref<Vell::GameObject> loopRoot;         ///< The object with the layout group that holds the child views.

  int childCount = 0;      ///< How many child views were made: four more than fit the view, or 0.
  int showChildCount = 0;  ///< How many child views fit the view, rounded up.
  float moveDistance = 0;  ///< The content's length less the view's.
  int firstGoIndex = 0;   ///< The data index of the child view at the start; below 0 once scrolled back past the first.
  bool drapping = false;  ///< Whether a drag is under way.
  std::list<Vell::Ref<Vell::GameObject>> goLinkedList;
  /// Called with a child and the index of the item that it now shows, each time a child is given another item.
  FlushAction flushAction;

  float childSize = 0;
  float viewSize = 0;
  float lastPos = 0;
  float speed = 0;  ///< Of the content, in units a second.
  float lastCalSpeedTime = 0;
  bool needSnap = false;
  Vell::Ref<Vell::UI::RectTransform> loopRootRect;
  Vell::Ref<Vell::UI::ScrollView> scrollRect;
  Vell::Ref<Vell::UI::LinearLayoutGroup> contentGroup;
};

}  // namespace Halcyra
