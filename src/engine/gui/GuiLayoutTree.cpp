/*
 * Keeps the layout as a flat list in call order, where a node's `end` is the index just past its
 * last descendant. Between `BeginListing` and `Solve`, `Next` appends nodes and `Close` ends the
 * innermost open one. `Solve` then measures from the children up and arranges from the parents
 * down, first for widths and then for heights. After that, `Next` hands the same nodes back one by
 * one.
 */
#include "engine/gui/GuiLayoutTree.h"

#include <algorithm>

namespace Vell {
namespace {

using Node = GuiLayoutTree::Node;
using Span = GuiLayoutTree::Span;
using Kind = Node::Kind;

constexpr float smallestScrollView = 40;

bool HasChildren(const Node& node) { return node.kind != Kind::Control && node.kind != Kind::Space; }
// Areas and windows have places of their own, so they neither take up room in their parent nor get
// moved by it.
bool IsInFlow(const Node& node) { return node.kind != Kind::Area && node.kind != Kind::Window; }
float& Start(Rect& rect, int axis) { return axis == 0 ? rect.x : rect.y; }
float& Length(Rect& rect, int axis) { return axis == 0 ? rect.width : rect.height; }

// A fixed size overrides the limits, and where the limits clash the upper one wins: a least of 100
// with a most of 80 gives 80.
void ApplyWish(Span& span, const GuiSize& wish, int axis) {
  if (const auto stretches = axis == 0 ? wish.stretchWidth : wish.stretchHeight) span.stretches = *stretches;
  if (const auto least = axis == 0 ? wish.minWidth : wish.minHeight) span.least = *least;
  if (const auto most = axis == 0 ? wish.maxWidth : wish.maxHeight) span.most = *most;
  if (const auto fixed = axis == 0 ? wish.width : wish.height) span = {*fixed, *fixed, *fixed};
  span.least = std::min(span.least, span.most);
  span.preferred = Math::Clamp(span.preferred, span.least, span.most);
}

}  // namespace

void GuiLayoutTree::BeginListing() {
  nodes.clear();
  open.clear();
  listing = true;
}

// While listing, the reference holds only until the next call, since the vector may grow.
// Afterwards `describe` is not run at all, and a call too many gets an empty node instead of
// reading past the end.
const Node& GuiLayoutTree::Next(FunctionRef<Node()> describe) {
  static const Node missing;
  if (!listing) return cursor < nodes.size() ? nodes[cursor++] : missing;
  Node node = describe();
  if (node.kind == Kind::Space && !open.empty()) node.spans[1 - nodes[open.back()].axis] = {};
  if (HasChildren(node)) open.push_back(nodes.size());
  // Right for a node without children; `Close` moves it on for the others.
  node.end = nodes.size() + 1;
  return nodes.emplace_back(std::move(node));
}

void GuiLayoutTree::Close() {
  // Nothing is open once the tree is solved, so callers can close their groups in every pass
  // without asking which one it is.
  if (open.empty()) return;
  nodes[open.back()].end = nodes.size();
  open.pop_back();
}

void GuiLayoutTree::Solve() {
  while (!open.empty()) Close();
  // Widths come first, because the height of a wrapped text follows from its width.
  for (const int axis : {0, 1}) {
    // Children follow their parents in the list, so going backwards measures them first, and going
    // forwards below places the parents first.
    for (size_t index = nodes.size(); index-- > 0;) Measure(index, axis);
    for (size_t index = 0; index < nodes.size(); ++index) Arrange(index, axis);
  }
  listing = false;
  cursor = 0;
}

template <class Visit>
void GuiLayoutTree::ForEachChild(size_t parent, const Visit& visit) {
  // Jumping to `end` skips grandchildren: if node 1 holds nodes 2 and 3, its `end` is 4, and the
  // next child looked at is 4.
  for (size_t child = parent + 1; child < nodes[parent].end; child = nodes[child].end) {
    if (IsInFlow(nodes[child])) visit(nodes[child]);
  }
}

void GuiLayoutTree::Measure(size_t index, int axis) {
  Node& node = nodes[index];
  Span& span = node.spans[axis];
  if (HasChildren(node)) span = MeasureChildren(index, axis);
  if (axis == 1 && node.heightForWidth) span.least = span.preferred = node.heightForWidth(node.rect.width);
  if (node.kind == Kind::Scroll) {
    // The content's least size is remembered for scrolling, while the view itself may shrink far
    // below it. The caller's wish is applied afterwards and can still fix the view's size.
    node.contentSize[axis] = span.least;
    span = {smallestScrollView, span.preferred, Math::Infinity, true};
  }
  ApplyWish(span, node.wish, axis);
  if (node.kind == Kind::Window) {
    float& length = Length(node.rect, axis);
    // A length of 0 is left to the contents; a given one only grows, so 200 becomes 260 when the
    // contents need that much.
    length = length > 0 ? std::max(length, span.least) : span.preferred;
  }
}

// Neighbours share the larger of their margins. A group without padding hands its children's margins on as its own.
GuiLayoutTree::Span GuiLayoutTree::MeasureChildren(size_t index, int axis) {
  Node& node = nodes[index];
  const bool bare = node.kind == Kind::Group && node.padding.Total() == Vector2::Zero;
  float& before = axis == 0 ? node.margin.left : node.margin.top;
  float& after = axis == 0 ? node.margin.right : node.margin.bottom;
  Span total;
  const Node* previous = nullptr;
  ForEachChild(index, [&](const Node& child) {
    const Span& span = child.spans[axis];
    if (axis == node.axis) {
      // Margins of 4 and 6 between two children give a gap of 6, not 10.
      const float gap = previous ? std::max(previous->margin.After(axis), child.margin.Before(axis)) : 0;
      total.least += span.least + gap;
      total.preferred += span.preferred + gap;
    } else {
      total.least = std::max(total.least, span.least);
      total.preferred = std::max(total.preferred, span.preferred);
    }
    total.stretches |= span.stretches;
    if (bare) {
      // Margins are only ever raised to a maximum, so measuring again from `ArrangeAlong` leaves
      // them as they are.
      before = std::max(before, child.margin.Before(axis));
      after = std::max(after, child.margin.After(axis));
    }
    previous = &child;
  });
  total.least += node.padding.Total()[axis];
  total.preferred += node.padding.Total()[axis];
  return total;
}

void GuiLayoutTree::Arrange(size_t index, int axis) {
  Node& node = nodes[index];
  if (!HasChildren(node)) return;
  // A group shares its parent's coordinates. The other containers have an origin of their own, so
  // their children start at the padding alone.
  const float start = (node.kind == Kind::Group ? Start(node.rect, axis) : 0) + node.padding.Before(axis);
  // Content longer than a scroll view is given its full length: 800 in a view of 200.
  const float room = std::max(Length(node.rect, axis), node.contentSize[axis]) - node.padding.Total()[axis];
  if (axis == node.axis) return ArrangeAlong(index, axis, start, room);
  ForEachChild(index, [&](Node& child) {
    const Span& span = child.spans[axis];
    Start(child.rect, axis) = start;
    // A child is never made smaller than its least, even if it then sticks out of the room.
    Length(child.rect, axis) = Math::Clamp(room, span.least, span.stretches ? span.most : span.preferred);
  });
}

void GuiLayoutTree::ArrangeAlong(size_t index, int axis, float start, float room) {
  // Measured again because the node's own span may since have been replaced by a wish or by the
  // scroll view's limits. These totals include the padding, so it is added back to the room.
  const Span total = MeasureChildren(index, axis);
  const float length = room + nodes[index].padding.Total()[axis];
  // How far the children get from least to preferred: with spans of 60 to 120 and 40 to 40, a
  // length of 130 lies halfway between 100 and 160, which gives 90 and 40.
  const float share = Math::InverseLerp(total.least, total.preferred, length);
  float stretching = 0;
  ForEachChild(index, [&](const Node& child) { stretching += child.spans[axis].stretches ? 1 : 0; });

  float spare = std::max(length - total.preferred, 0.0F);
  const Node* previous = nullptr;
  ForEachChild(index, [&](Node& child) {
    const Span& span = child.spans[axis];
    // Divides what is left among the stretching children still to come, so room that one cannot
    // use goes to later ones: of 90 for three, a first that takes only 10 leaves 40 for each of
    // the others.
    const float extra = span.stretches ? std::min(spare / stretching--, span.most - span.preferred) : 0;
    spare -= extra;
    if (previous) start += std::max(previous->margin.After(axis), child.margin.Before(axis));
    Start(child.rect, axis) = start;
    start += Length(child.rect, axis) = Math::Lerp(span.least, span.preferred, share) + extra;
    previous = &child;
  });
}

}  // namespace Vell
