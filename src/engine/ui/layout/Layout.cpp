/*
 * Decides which rectangles need laying out, and when. MarkDirty climbs to the outermost rectangle
 * affected and queues it; RebuildDirty later empties the queue through RebuildNow, which measures
 * and arranges one axis after the other. The size queries combine the answers of the providers on
 * one object, and give current results only once those have been measured. The layoutQueued flag
 * on each rectangle ties queue and rebuild together.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/layout/LayoutProvider.h"

namespace Vell::UI {
namespace {

// Marks gather in waiting while running is worked through, so a rebuild can queue further
// rectangles without disturbing the loop.
struct Queue {
  std::vector<Ref<RectTransform>> waiting;
  std::vector<Ref<RectTransform>> running;
};

/// Visits the running components of an object that are a `T`.
template <class T, class Visit>
void ForEachRunning(const Transform& node, const Visit& visit) {
  const GameObject& object = node.GetGameObject();
  for (size_t index = 0; index < object.Components().size(); ++index) {
    Component& component = *object.Components()[index];
    if (!component.IsActiveAndEnabled() || !component.GetType().IsA(TypeOf<T>())) continue;
    // The layout interfaces do not derive from Component, so only a dynamic cast can get from one
    // to the other.
    Guarded([&] { visit(dynamic_cast<T&>(component)); });
  }
}

bool HasController(const Transform& node, bool mustPlaceChildren) {
  bool found = false;
  ForEachRunning<LayoutController>(
      node, [&](const LayoutController& controller) { found |= !mustPlaceChildren || controller.PlacesChildren(); });
  return found;
}

void Measure(const Transform& node, Axis axis) {
  // Children go first because a group's own sizes are made up of theirs. Below an object that
  // places no children, nothing is measured.
  if (HasController(node, true)) {
    for (int index = 0; index < node.ChildCount(); ++index) Measure(node.GetChild(index), axis);
  }
  ForEachRunning<LayoutProvider>(node, [&](LayoutProvider& provider) {
    axis == Axis::Horizontal ? provider.CalculateLayoutInputHorizontal() : provider.CalculateLayoutInputVertical();
  });
}

void Arrange(const Transform& node, Axis axis) {
  // Controllers that size the rectangle itself go first, since placing the children depends on
  // that size.
  for (const bool placesChildren : {false, true}) {
    ForEachRunning<LayoutController>(node, [&](LayoutController& controller) {
      if (controller.PlacesChildren() != placesChildren) return;
      axis == Axis::Horizontal ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
    });
  }
  if (!HasController(node, true)) return;
  for (int index = 0; index < node.ChildCount(); ++index) Arrange(node.GetChild(index), axis);
}

// Providers answering 80 and 120 at priority 0 give 120; one answering 50 at priority 1 gives 50,
// in whatever order they come.
float Ask(const RectTransform& rect, float (LayoutProvider::*question)()) {
  float answer = 0;
  int priority = INT32_MIN;
  ForEachRunning<LayoutProvider>(rect, [&](LayoutProvider& provider) {
    if (provider.LayoutPriority() < priority) return;
    const float size = (provider.*question)();
    // Written this way round so that NaN counts as no answer, just like a negative size. The
    // priority stays as it was, so lower providers still get their say.
    if (!(size >= 0)) return;
    answer = provider.LayoutPriority() > priority ? size : std::max(answer, size);
    priority = provider.LayoutPriority();
  });
  return answer;
}

int DepthOf(const Transform* node) { return node ? 1 + DepthOf(node->Parent()) : 0; }

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
  // While the parent places its children, a change here can alter the parent's layout too, so the
  // rebuild has to start further up.
  RectTransform* root = &rect;
  while (root->ParentRect() && HasController(*root->Parent(), true)) root = root->ParentRect();
  if (root->layoutQueued || !HasController(*root, false)) return;
  root->layoutQueued = true;
  Singleton<Queue>::Instance().waiting.emplace_back(root);
  CanvasSystem::Instance();  // It runs the queue, canvas or no canvas.
}

void Layout::RebuildNow(RectTransform& rect) {
  // The changes that the rebuild makes must not queue it again.
  const bool wasQueued = std::exchange(rect.layoutQueued, true);
  // Widths are finished for the whole subtree before heights are measured, because a height may
  // depend on a width, as the row count of a flexible grid does.
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    Measure(rect, axis);
    Arrange(rect, axis);
  }
  // A rectangle that was already waiting is still in the queue, so its flag must stay set.
  rect.layoutQueued = wasQueued;
}

void Layout::MeasureNow(RectTransform& rect) {
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) Measure(rect, axis);
}

bool Layout::RebuildDirty() {
  auto& [waiting, running] = Singleton<Queue>::Instance();
  // A filled running list means that a rebuild is under way, and a nested call leaves the work to
  // it.
  if (waiting.empty() || !running.empty()) return false;
  std::swap(waiting, running);
  // Outer rectangles come before those nested in them; the id settles ties. A null reference has
  // depth 0 and sorts to the front.
  std::ranges::sort(running, {},
                    [](const Ref<RectTransform>& rect) { return std::pair(DepthOf(rect.Get()), rect.Id()); });
  for (const Ref<RectTransform>& rect : running) {
    if (!rect) continue;
    // Cleared first, since RebuildNow puts back the value it finds; left set, it would keep the
    // rectangle from ever being queued again.
    rect->layoutQueued = false;
    RebuildNow(*rect);
  }
  running.clear();
  return true;
}

float Layout::MinSize(const RectTransform& rect, Axis axis) {
  return Ask(rect, axis == Axis::Horizontal ? &LayoutProvider::MinWidth : &LayoutProvider::MinHeight);
}

float Layout::PreferredSize(const RectTransform& rect, Axis axis) {
  const auto question = axis == Axis::Horizontal ? &LayoutProvider::PreferredWidth : &LayoutProvider::PreferredHeight;
  // A minimum of 50 with a preferred size of 30 gives 50.
  return std::max(MinSize(rect, axis), Ask(rect, question));
}

float Layout::FlexibleSize(const RectTransform& rect, Axis axis) {
  return Ask(rect, axis == Axis::Horizontal ? &LayoutProvider::FlexibleWidth : &LayoutProvider::FlexibleHeight);
}

void Layout::Describe(TypeBuilder<Layout>& type) {
  type.Static("MarkDirty", &Layout::MarkDirty)
      .Static("RebuildNow", &Layout::RebuildNow)
      .Static("MeasureNow", &Layout::MeasureNow)
      .Static("MinSize", &Layout::MinSize)
      .Static("PreferredSize", &Layout::PreferredSize)
      .Static("FlexibleSize", &Layout::FlexibleSize);
}

}  // namespace Vell::UI
