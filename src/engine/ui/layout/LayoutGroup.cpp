/*
 * Holds what the layout groups share: collecting the children, storing the measured totals, and
 * turning alignment and padding into positions. A derived group collects first, reports its totals
 * through SetLayoutInput, and later positions each child with PlaceChild.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Vell::UI {

void Padding::Describe(TypeBuilder<Padding>& type) {
  type.Constructor<int, int, int, int>(0, 0, 0, 0);
  type.Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom)
      .Property("Left", &Padding::left)
      .Property("Right", &Padding::right)
      .Property("Top", &Padding::top)
      .Property("Bottom", &Padding::bottom);
}

void LayoutGroup::SetDirty() const { Layout::MarkDirty(GetRectTransform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The list is built only here, so measuring the heights and both placing steps work with the
  // children found by the last horizontal measuring.
  rectChildren.clear();
  for (Transform* child : GetTransform().Children()) {
    RectTransform* rect = RectTransform::From(child);
    if (!rect || !child->GetGameObject().ActiveInHierarchy()) continue;
    const auto* element = child->GetComponent<LayoutElement>();
    // A disabled element has no say: its ignoreLayout does not keep the child out.
    if (!element || !element->Enabled() || !element->IgnoreLayout()) rectChildren.emplace_back(rect);
  }
}

// Replaces the values of one axis and leaves the other's alone, as the two are measured at
// different times.
void LayoutGroup::SetLayoutInput(Axis axis, float min, float preferred, float flexible) {
  totalMin = WithAlong(totalMin, axis, min);
  totalPreferred = WithAlong(totalPreferred, axis, preferred);
  totalFlexible = WithAlong(totalFlexible, axis, flexible);
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
  return axis == Axis::Horizontal ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::StartOffset(Axis axis, float contentSize) const {
  // In a width of 400 with padding 10 left and 30 right, content of 200 leaves 160; centred, it
  // starts at 10 + 80 = 90. Content that is too large makes the surplus negative, so centred
  // content sticks out on both sides.
  const float surplus = Along(GetRectTransform().Size(), axis) - padding.Total(axis) - contentSize;
  return padding.Leading(axis) + surplus * AlignmentAlong(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float position, float size) {
  child.SetAnchors(Vector2::Up, Vector2::Up);
  child.DockToEdge(axis == Axis::Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float position) {
  PlaceChild(child, axis, position, Along(child.SizeDelta(), axis));
}

// The last three methods are not declared in LayoutGroup itself, so lambdas taking the group stand
// in for member pointers; the calls still reach the derived class's override.
void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Property("Padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
      .Property("ChildAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment)
      .Property("MinWidth", &LayoutGroup::MinWidth)
      .Property("MinHeight", &LayoutGroup::MinHeight)
      .Property("PreferredWidth", &LayoutGroup::PreferredWidth)
      .Property("PreferredHeight", &LayoutGroup::PreferredHeight)
      .Method("CalculateLayoutInputHorizontal", &LayoutGroup::CalculateLayoutInputHorizontal)
      .Method("CalculateLayoutInputVertical", [](LayoutGroup& group) { group.CalculateLayoutInputVertical(); })
      .Method("SetLayoutHorizontal", [](LayoutGroup& group) { group.SetLayoutHorizontal(); })
      .Method("SetLayoutVertical", [](LayoutGroup& group) { group.SetLayoutVertical(); });
}

}  // namespace Vell::UI
