/*
 * Lines children up along one direction and fits each one separately across it. WishOf gives a
 * child's minimum, preferred and flexible size; Measure combines these into the group's totals,
 * and placing asks for them again to divide the actual room. The wishes must therefore be the same
 * in both steps, or the shares would not add up to the room.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/Layout.h"

namespace Vell::UI {

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  Measure(Axis::Horizontal);
}

LinearLayoutGroup::Wish LinearLayoutGroup::WishOf(const RectTransform& child, Axis axis) const {
  const float own = Along(child.SizeDelta(), axis);
  // A child whose size the group does not control wants exactly the size it has. Forced expansion
  // below can still give it a larger cell.
  Wish wish{own, own, 0};
  if (Controls(axis))
    wish = {Layout::MinSize(child, axis), Layout::PreferredSize(child, axis), Layout::FlexibleSize(child, axis)};
  if (axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight)
    wish.flexible = std::max(wish.flexible, 1.0f);
  return wish;
}

void LinearLayoutGroup::Measure(Axis axis) {
  const auto combine = [&](float& total, float part) {
    // Sizes add up along the direction; across it the largest child decides.
    total = axis == direction ? total + part : std::max(total, part);
  };
  Wish total;
  for (const Ref<RectTransform>& child : RectChildren()) {
    const Wish wish = WishOf(*child, axis);
    combine(total.min, wish.min);
    combine(total.preferred, wish.preferred);
    combine(total.flexible, wish.flexible);
  }
  float fixed = GetPadding().Total(axis);
  // The size is unsigned, so subtracting 1 from an empty list would wrap round to a huge number.
  // Three children with a spacing of 10 add 20.
  if (axis == direction && !RectChildren().empty()) fixed += spacing * static_cast<float>(RectChildren().size() - 1);
  SetLayoutInput(axis, total.min + fixed, total.preferred + fixed, total.flexible);
}

void LinearLayoutGroup::Place(Axis axis) { axis == direction ? PlaceInLine() : PlaceAcross(axis); }

void LinearLayoutGroup::PlaceInLine() {
  // Padding is not taken off here, because the totals it is compared with contain padding and
  // spacing already.
  const float room = Along(GetRectTransform().Size(), direction);
  const float preferred = Along(totalPreferred, direction);
  const float flexible = Along(totalFlexible, direction);
  // Says how far the room reaches from minimum to preferred. With totals of 200 and 400, a room of
  // 300 gives 0.5, and a child wanting 50 to 150 gets 100.
  const float towardsPreferred = Math::InverseLerp(Along(totalMin, direction), preferred, room);
  const float surplus = std::max(0.0f, room - preferred);
  // Flexible children use up the whole surplus, so alignment shifts the line only when there are
  // none.
  float position = GetPadding().Leading(direction) + (flexible > 0 ? 0 : surplus * AlignmentAlong(direction));
  for (const Ref<RectTransform>& child : RectChildren()) {
    const Wish wish = WishOf(*child, direction);
    // A surplus of 100 shared between flexible sizes 1 and 3 adds 25 and 75.
    const float size = Math::Lerp(wish.min, wish.preferred, towardsPreferred) +
                       (flexible > 0 ? surplus * wish.flexible / flexible : 0);
    PlaceInCell(*child, direction, position, size);
    position += size + spacing;
  }
}

void LinearLayoutGroup::PlaceAcross(Axis axis) {
  const float room = Along(GetRectTransform().Size(), axis) - GetPadding().Total(axis);
  for (const Ref<RectTransform>& child : RectChildren()) {
    const Wish wish = WishOf(*child, axis);
    // A flexible child fills the room and others stop at their preferred size, but the minimum
    // wins even where it exceeds the room.
    const float size = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
    PlaceInCell(*child, axis, StartOffset(axis, size), size);
  }
}

void LinearLayoutGroup::PlaceInCell(RectTransform& child, Axis axis, float start, float size) const {
  if (Controls(axis)) return PlaceChild(child, axis, start, size);
  // An uncontrolled child keeps its size and is aligned within its cell: 100 wide, centred in a
  // cell of 150 that starts at 20, it goes to 45.
  PlaceChild(child, axis, start + (size - Along(child.SizeDelta(), axis)) * AlignmentAlong(axis));
}

// Only the settings are listed here; LayoutGroup's own Describe registers the measured sizes.
void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
  type.Field("spacing", &LinearLayoutGroup::spacing)
      .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
      .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight)
      .Property("Spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing)
      .Property("ChildControlWidth", &LinearLayoutGroup::ChildControlWidth, &LinearLayoutGroup::SetChildControlWidth)
      .Property("ChildControlHeight", &LinearLayoutGroup::ChildControlHeight, &LinearLayoutGroup::SetChildControlHeight)
      .Property("ChildForceExpandWidth", &LinearLayoutGroup::ChildForceExpandWidth,
                &LinearLayoutGroup::SetChildForceExpandWidth)
      .Property("ChildForceExpandHeight", &LinearLayoutGroup::ChildForceExpandHeight,
                &LinearLayoutGroup::SetChildForceExpandHeight);
}

}  // namespace Vell::UI
