/*
 * Places controls automatically by adding a node to the shared layout tree and handing the node's
 * rectangle to the matching `Gui` control. In a layout pass the node is described and its
 * rectangle is not yet settled; in the pass that follows, the same call gets the solved one.
 * Groups, areas and scroll views run their contents between `Next` and `Close`, which makes what
 * is placed inside them their children. Nodes are matched by order alone, so nothing may be added
 * or skipped between the two passes.
 */
#include "engine/gui/GuiLayout.h"

#include <algorithm>

#include "engine/graphics/Texture.h"
#include "engine/gui/GuiContext.h"

namespace Vell {
namespace {

using Node = GuiLayoutTree::Node;

constexpr float barWidth = GuiLayoutTree::scrollBarWidth;
constexpr float narrowestText = 60;  // What a text that can wrap or scroll may be squeezed to.
constexpr float usualInputWidth = 120;
constexpr float shortestThumb = 20;
constexpr float scrollPerNotch = 48;
constexpr float toolbarGap = 2;

// A size from the caller wins over the style's, whose 0 means that it fixes nothing.
Node Styled(Node::Kind kind, GuiSize size, const GuiStyle& style) {
  if (!size.width && style.fixedWidth > 0) size.width = style.fixedWidth;
  if (!size.height && style.fixedHeight > 0) size.height = style.fixedHeight;
  return {.kind = kind, .margin = style.margin, .padding = style.padding, .wish = size};
}

// Least and preferred are both the natural size, so the control is not squeezed below it, and
// grows beyond it only if it stretches.
Node Control(Vector2 natural, const GuiSize& size, const GuiStyle& style) {
  Node node = Styled(Node::Kind::Control, size, style);
  node.spans = {{{natural.x, natural.x, Math::Infinity, style.stretchWidth},
                 {natural.y, natural.y, Math::Infinity, style.stretchHeight}}};
  return node;
}

Node TextControl(const GuiContent& content, const GuiSize& size, const GuiStyle& style) {
  const Vector2 natural = Gui::Measure(content, style);
  Node node = Control(natural, size, style);
  if (!style.wordWrap || content.image) return node;
  // A text narrower than the limit keeps its own width: 40 stays 40, while 300 may go down to 60.
  node.spans[0].least = std::min(natural.x, narrowestText);
  // Runs later, from `Solve`, when the caller's text may be gone and another component may have
  // changed the scale; hence the copies.
  node.heightForWidth = [text = std::string(content.text), style, natural, scale = Gui::Scale()](float width) {
    if (width >= natural.x) return natural.y;
    Gui::SetScale(scale);
    const Vector2 padding = style.padding.Total();
    // `InPass` would throw here, as no region is open while the tree is solved. The padding comes
    // off the width before wrapping and goes back onto the height.
    return std::ceil(GuiContext::Instance().LayOut(text, style, width - padding.x).Size().y) + padding.y;
  };
  return node;
}

/// Room for an input control, whose width does not follow what it holds.
Rect ReserveInput(std::string_view text, const GuiSize& size, const GuiStyle& style) {
  return GuiContext::InPass()
      .layout
      .Next([&] {
        Node node = TextControl(text, size, style);
        // Replaces the widths that came from the text, so that the control does not jump about
        // while its value changes. The height still follows the text that was passed.
        node.spans[0].least = narrowestText;
        node.spans[0].preferred = usualInputWidth;
        return node;
      })
      .rect;
}

Rect Group(int axis, GuiLayout::Contents contents, const GuiSize& size, const GuiStyle& style) {
  GuiContext& gui = GuiContext::InPass();
  const Rect rect = gui.layout
                        .Next([&] {
                          Node node = Styled(Node::Kind::Group, size, style);
                          node.axis = axis;
                          return node;
                        })
                        .rect;
  // Drawn before the contents run, so that it lies beneath them.
  gui.DrawBackground(rect, style.normal, style.outline);
  contents();
  gui.layout.Close();
  return rect;
}

void AddSpace(GuiLayoutTree::Span span) {
  // Both axes get the span; `Next` clears the one that runs across the enclosing group.
  GuiContext::InPass().layout.Next([&] { return Node{.kind = Node::Kind::Space, .spans = {span, span}}; });
}

void ScrollBar(GuiContext& gui, int axis, const Rect& view, float contentLength, float& offset) {
  // Taken before the early return, so that a bar which appears or vanishes does not change the ids
  // of other bars.
  const uint64_t id = gui.NextId(GuiContext::ControlKind::Scroll);
  const float length = view.Size()[axis];
  const float range = contentLength - length;
  if (range < 1) return;
  const Rect track = axis == 0 ? Rect(view.x, view.YMax() - barWidth, length, barWidth)
                               : Rect(view.XMax() - barWidth, view.y, barWidth, length);
  Vector2 thumbSize = track.Size();
  // For a view of 200 and content of 800 the thumb is 50 long and travels 150, so an offset of
  // 300, out of a range of 600, puts it at 75.
  thumbSize[axis] = std::max(shortestThumb, length * length / contentLength);
  const float travel = length - thumbSize[axis];
  Vector2 thumbOffset;
  thumbOffset[axis] = travel * offset / range;

  const GuiContext::Activity activity = gui.Track(id, track);
  if (activity.grabbed) {
    const float onThumb = gui.grabOffset[axis] - thumbOffset[axis];
    // `Track` measured the grab from the track's start; from here on it counts from the thumb's. A
    // press beside the thumb takes it by its middle: with the thumb above at 75, a press at 160
    // moves it to 135 and the offset to 540.
    gui.grabOffset[axis] = onThumb >= 0 && onThumb <= thumbSize[axis] ? onThumb : thumbSize[axis] / 2;
  }
  if (activity.grabbed || activity.dragged) {
    offset = range * Math::InverseLerp(0, travel, (gui.LocalPointer() - track.Position() - gui.grabOffset)[axis]);
  }
  gui.Fill(track, Color::Black.WithAlpha(0.35F));
  gui.Fill(GuiInsets::All(2).Shrink({track.Position() + thumbOffset, thumbSize}),
           Color::White.WithAlpha(activity.hovered || activity.held ? 0.6F : 0.35F));
}

}  // namespace

Rect GuiLayout::Horizontal(Contents contents, const GuiSize& size, const GuiStyle& style) {
  return Group(0, contents, size, style);
}
Rect GuiLayout::Vertical(Contents contents, const GuiSize& size, const GuiStyle& style) {
  return Group(1, contents, size, style);
}

void GuiLayout::Area(const Rect& rect, Contents contents, const GuiStyle& style) {
  GuiContext& gui = GuiContext::InPass();
  gui.layout.Next([&] { return Node{.kind = Node::Kind::Area, .padding = style.padding, .rect = rect}; });
  // The rectangle is in the outer coordinates, so the background has to come before the region is
  // entered.
  gui.DrawBackground(rect, style.normal, style.outline);
  gui.EnterRegion(rect);
  contents();
  gui.LeaveRegion();
  gui.layout.Close();
}

void GuiLayout::ScrollView(Vector2& offset, Contents contents, const GuiSize& size, const GuiStyle& style) {
  GuiContext& gui = GuiContext::InPass();
  const Node& node = gui.layout.Next([&] {
    Node scroll = Styled(Node::Kind::Scroll, size, style);
    // Room for the upright bar is kept even when the content fits, so that the contents do not
    // change width when the bar appears.
    scroll.padding.right += barWidth + toolbarGap;
    return scroll;
  });
  // Copied out before the contents run: in a layout pass they add nodes, which may move the vector
  // and leave `node` dangling.
  const Rect view = node.rect;
  const Vector2 contentSize = node.contentSize;
  // The lower limit is applied last, so content smaller than its view gives 0 and not a negative
  // offset.
  const auto clamp = [&] { offset = Vector2::Max(Vector2::Min(offset, contentSize - view.Size()), Vector2::Zero); };
  const bool solved = gui.pass != GuiPass::Layout;
  // In a layout pass the sizes are not known yet, and clamping to them would lose the caller's
  // offset.
  if (solved) clamp();

  gui.DrawBackground(view, style.normal, style.outline);
  gui.EnterRegion(view, offset);
  contents();
  gui.LeaveRegion();
  gui.layout.Close();
  if (!solved) return;

  // Comes after the contents, so that a scroll view inside this one gets the wheel first.
  if (gui.Is(InputEvent::Kind::Wheel) && gui.IsPointerIn(view)) {
    const Vector2 before = offset;
    offset += Vector2(gui.event->position.x, -gui.event->position.y) * scrollPerNotch;
    clamp();
    // At the end of its range the view leaves the event alone, and a scroll view around it can
    // scroll instead.
    if (offset != before) gui.event.reset();
  }
  // The region has been left by now, so the bars stay in place and are drawn over the contents.
  for (const int axis : {0, 1}) ScrollBar(gui, axis, view, contentSize[axis], offset[axis]);
}

Rect GuiLayout::Window(int id, const Rect& rect, std::string_view title, Contents contents, const GuiStyle& style) {
  return Gui::RunWindow(id, rect, title, contents, style, true);
}

// A fixed space can neither shrink nor grow, as its least, preferred and most are equal.
void GuiLayout::Space(float length) { AddSpace({length, length, length}); }
void GuiLayout::FlexibleSpace() { AddSpace({.stretches = true}); }

Rect GuiLayout::Reserve(const GuiContent& content, const GuiSize& size, const GuiStyle& style) {
  return GuiContext::InPass().layout.Next([&] { return TextControl(content, size, style); }).rect;
}

void GuiLayout::Label(const GuiContent& content, const GuiSize& size, const GuiStyle& style) {
  Gui::Label(Reserve(content, size, style), content, style);
}

bool GuiLayout::Button(const GuiContent& content, const GuiSize& size, const GuiStyle& style) {
  return Gui::Button(Reserve(content, size, style), content, style);
}

bool GuiLayout::Toggle(bool on, const GuiContent& content, const GuiSize& size, const GuiStyle& style) {
  return Gui::Toggle(Reserve(content, size, style), on, content, style);
}

// Cells share the row evenly and are measured by the largest item. Without items the loop does not
// run and `selected` comes back unchanged.
int GuiLayout::Toolbar(int selected, std::span<const GuiContent> items, const GuiSize& size, const GuiStyle& style) {
  const auto count = static_cast<float>(items.size());
  const Rect row = GuiContext::InPass()
                       .layout
                       .Next([&] {
                         Vector2 cell;
                         for (const GuiContent& item : items) cell = Vector2::Max(cell, Gui::Measure(item, style));
                         GuiSize wish = size;
                         if (!wish.width && style.fixedWidth > 0)
                           wish.width = (style.fixedWidth + toolbarGap) * count - toolbarGap;
                         return Control({(cell.x + toolbarGap) * count, cell.y}, wish, style);
                       })
                       .rect;

  // Adding one gap makes the division come out even: (154 + 2) / 3 is 52, a cell of 50 and its
  // gap.
  const float pitch = (row.width + toolbarGap) / count;
  int chosen = selected;
  for (int index = 0; index < std::ssize(items); ++index) {
    const Rect cell(row.x + pitch * static_cast<float>(index), row.y, pitch - toolbarGap, row.height);
    // The toggle is called first so that every cell is drawn. Clicking the cell that is on changes
    // nothing, so one cell always stays chosen.
    if (Gui::Toggle(cell, index == selected, items[index], style) && index != selected) chosen = index;
  }
  return chosen;
}

int GuiLayout::Toolbar(int selected, std::span<const std::string> labels, const GuiSize& size, const GuiStyle& style) {
  // The temporary vector lives until the inner call has returned, which is long enough for the
  // span.
  return Toolbar(selected, std::vector<GuiContent>(labels.begin(), labels.end()), size, style);
}

float GuiLayout::Slider(float value, float left, float right, const GuiSize& size, const GuiStyle& track,
                        const GuiStyle& thumb) {
  return Gui::Slider(ReserveInput({}, size, track), value, left, right, track, thumb);
}

std::string GuiLayout::TextField(std::string text, const GuiSize& size, const GuiStyle& style) {
  const Rect rect = ReserveInput({}, size, style);
  return Gui::TextField(rect, std::move(text), style);
}

std::string GuiLayout::TextArea(std::string text, const GuiSize& size, const GuiStyle& style) {
  // Measured with its text, so the area can grow with its lines, unlike `TextField`. This needs a
  // statement of its own, before the text is moved away.
  const Rect rect = ReserveInput(text, size, style);
  return Gui::TextArea(rect, std::move(text), style);
}

}  // namespace Vell
