/*
 * Runs `OnGUI` in pairs of passes: one pair for an input event that can matter to a control, one
 * for a scripted press, and one for the repaint. The first pass of a pair lists the layout, which
 * is solved before the second reads it back in order, so `OnGUI` has to make the same calls in
 * both. Controls share the current event, the held and focused control, and a stack of regions
 * that gives them their origin and clip. The labels and windows kept from finished passes decide
 * what lies under the pointer.
 */
#include "engine/gui/GuiContext.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/object/FrameHooks.h"
#include "engine/window/Screen.h"

namespace Vell {
namespace {

using Kind = InputEvent::Kind;

constexpr float checkBoxSize = 14;

Rect ScreenRect() { return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }
// Input counts y from the bottom and the GUI from the top; the same sum converts both ways. On a
// screen 1080 high, 1000 becomes 80.
Vector2 Flipped(Vector2 position) { return {position.x, ScreenRect().height - position.y}; }

std::string WithoutTags(std::string_view text) {
  if (text.find('<') == std::string_view::npos) return std::string(text);
  const std::u16string units = Utf::ToUtf16(text);
  Markup markup;
  const std::vector<UnitStyle>& styles = markup.Read(units, {}, true);
  std::u16string plain;
  for (size_t i = 0; i < units.size(); ++i) {
    if (!styles[i].isTag) plain += units[i];
  }
  return Utf::ToUtf8(plain);
}

// A held control whose pointer has slid off falls back to its normal look, which shows that
// letting go there will not click. A style without `onNormal` looks the same on as off, and one
// with it but without `onHover` stays at `onNormal` rather than borrowing `hover`.
const GuiLook& LookOf(const GuiStyle& style, GuiContext::Activity activity, bool on) {
  const bool showsOn = on && style.onNormal;
  const std::optional<GuiLook>& active = showsOn ? style.onActive : style.active;
  const std::optional<GuiLook>& hover = showsOn ? style.onHover : style.hover;
  if (activity.held && activity.hovered && active) return *active;
  if (activity.hovered && hover) return *hover;
  return showsOn ? *style.onNormal : style.normal;
}

/// The corner of something of that size, placed in an area.
Vector2 Aligned(const Rect& area, Vector2 size, TextAnchor anchor) {
  return area.Position() + Vector2::Scale(area.Size() - size, {HorizontalFraction(anchor), VerticalFraction(anchor)});
}

}  // namespace

GuiContext::GuiContext() {
  frame = Engine::Phase(FramePhase::GUI).Add([this] { RunFrame(); });
  overUIQuery =
      Gestures::OverUIQuery().Add([this](Vector2 position, bool& over) { over |= Covers(Flipped(position)); });
}

// Regions exist only while `RunPass` is running, so an empty stack means that no pass is under
// way.
GuiContext& GuiContext::InPass() {
  if (Instance().regions.empty()) throw Error("GUI controls can be drawn only from OnGUI");
  return Instance();
}

void GuiContext::RunFrame() {
  // Leftover labels or windows keep the passes going after the last component has gone, so that a
  // final repaint empties both lists and lets go of the keyboard.
  if (labels.empty() && windows.empty() && FrameHooks::Instance().IsEmpty(Hook::GUI)) return;
  // Every event that is passed on gets a layout of its own, because the one before it may have
  // changed what `OnGUI` shows.
  for (const InputEvent& input : Input::Events()) Dispatch(input);
  if (!presses.empty()) {
    pressedLabel = std::move(presses.front());
    presses.pop_front();
    RunPasses(GuiPass::Input);
    // Dropped even if no control took it, or it would click a control of that name in a later
    // frame.
    pressedLabel.reset();
  }
  // Cleared so that `FollowFocus` can tell whether the focused field was drawn in this very
  // repaint.
  caretPosition.reset();
  RunPasses(GuiPass::Repaint);
  labels.swap(labelsThisPass);
  labelsThisPass.clear();
  FollowFocus();
  painter.Flush();
}

void GuiContext::Dispatch(InputEvent input) {
  if (input.kind >= Kind::TouchDown && input.kind <= Kind::TouchUp) {
    if (input.finger != 0) return;
    pointer = Flipped(input.position);
    input.kind = input.kind == Kind::TouchDown ? Kind::MouseDown
                 : input.kind == Kind::TouchUp ? Kind::MouseUp
                                               : Kind::MouseMove;
  } else if (input.kind == Kind::MouseMove) {
    pointer = Flipped(input.position);
  } else if (input.kind == Kind::MouseDown || input.kind == Kind::MouseUp) {
    pointer = Flipped(Input::MousePosition());
  }
  // The pointer is already up to date here, so a move with nothing held can be dropped: hovering
  // is worked out again in the repaint, and two passes are saved.
  if (input.button != MouseButton::Left || (input.kind == Kind::MouseMove && heldControl == 0)) return;
  // Done before the passes, so that a text field under the pointer can take the focus again, while
  // a press elsewhere leaves it at 0.
  if (input.kind == Kind::MouseDown) focusedControl = 0;
  const bool letsGo = input.kind == Kind::MouseUp || input.kind == Kind::TouchCancel || input.kind == Kind::FocusLost;
  RunPasses(GuiPass::Input, std::move(input));
  // Must follow the passes: `Track` reports a click only while the control is still held.
  if (letsGo) heldControl = 0;
}

void GuiContext::RunPasses(GuiPass kind, std::optional<InputEvent> input) {
  pass = GuiPass::Layout;
  layout.BeginListing();
  RunPass();
  layout.Solve();

  // Searched from the end because later windows lie on top. If the pointer is in windows 1 and 2
  // of three, the result is 2; if it is in none, 0, which is the number of the regions outside
  // windows.
  windowUnderPointer = static_cast<int>(windows.size());
  while (windowUnderPointer > 0 && !windows[windowUnderPointer - 1].Contains(pointer)) --windowUnderPointer;
  pass = kind;
  // Set only after the layout pass, which therefore sees no event and cannot react to one twice.
  event = std::move(input);
  windowsThisPass.clear();
  RunPass();
  windows.swap(windowsThisPass);
  event.reset();
}

void GuiContext::RunPass() {
  FrameHooks::Instance().ForEach(Hook::GUI, [this](Component& component) {
    tint = Color::White;
    scale = Vector2::One;
    regions.assign(1, {.clip = ScreenRect()});
    Scoped(static_cast<uint32_t>(component.InstanceId()), [&] {
      using Node = GuiLayoutTree::Node;
      // These two nodes are the root of the component's automatic layout: the whole screen, and in
      // it a padded column. `Scoped` closes them.
      layout.Next([] { return Node{.kind = Node::Kind::Area, .rect = ScreenRect()}; });
      layout.Next([] {
        return Node{.kind = Node::Kind::Group, .padding = GuiInsets::All(4), .wish = {.stretchWidth = false}};
      });
      component.OnGUI();
    });
  });
  regions.clear();
}

// The outer scope's counters are put back afterwards, so the controls inside do not shift the ids
// of those that follow. `ownRegions` marks the stack's height at the start, below which
// `LeaveRegion` will not go.
void GuiContext::Scoped(uint64_t scopeId, FunctionRef<void()> body) {
  const auto outerScope = std::exchange(scope, scopeId);
  const auto outerCounters = std::exchange(counters, {});
  const auto outerRegions = std::exchange(ownRegions, regions.size());
  const size_t depth = layout.Depth();
  Guarded(body);
  while (layout.Depth() > depth) layout.Close();
  regions.resize(ownRegions);
  scope = outerScope;
  counters = outerCounters;
  ownRegions = outerRegions;
}

void GuiContext::FollowFocus() {
  if (caretPosition) {
    Input::BeginTextInput(Flipped(*caretPosition));
  } else {
    // No caret was drawn, so the field is gone or has lost the focus; holding on to its id would
    // keep the keyboard for a control that is not there.
    focusedControl = 0;
    if (typing) Input::EndTextInput();
  }
  typing = caretPosition.has_value();
}

// Plain labels do not count, so gestures pass through them. Windows count over their whole area.
bool GuiContext::Covers(Vector2 position) const {
  return std::ranges::any_of(windows, [&](const Rect& window) { return window.Contains(position); }) ||
         std::ranges::any_of(labels,
                             [&](const Label& label) { return label.pressable && label.shown.Contains(position); });
}

// Packs scope, kind and running number: the third slider of scope 5 gets 5 << 24 | 2 << 16 | 2.
// The kind is raised by one so that even the first control of scope 0 differs from 0, which stands
// for none. A control that is left out shifts the ids of later ones of its kind.
uint64_t GuiContext::NextId(ControlKind kind) {
  const auto index = static_cast<size_t>(kind);
  return scope << 24 | (index + 1) << 16 | counters[index]++;
}

// Corners are rounded, not sizes, so that rectangles that touch still do so on screen. At scale
// 1.5, spans 0 to 3 and 3 to 6 become 0 to 5 and 5 to 9. The cap keeps huge or infinite sizes
// finite.
Rect GuiContext::ToScreen(const Rect& rect) const {
  const auto corner = [&](Vector2 point) {
    const Vector2 exact = regions.back().origin + Vector2::Scale(point, scale);
    return Vector2(std::round(std::min(exact.x, 1e7F)), std::round(std::min(exact.y, 1e7F)));
  };
  return Rect::MinMax(corner(rect.Min()), corner(rect.Max()));
}

Vector2 GuiContext::LocalPointer() const {
  const Vector2 offset = pointer - regions.back().origin;
  return {offset.x / scale.x, offset.y / scale.y};
}

// The window test keeps a control from reacting through a window that covers it.
bool GuiContext::IsPointerIn(const Rect& rect) const {
  const Region& region = regions.back();
  return region.window == windowUnderPointer && region.clip.Contains(pointer) && ToScreen(rect).Contains(pointer);
}

// While one control is held no other counts as hovered, so dragging across neighbours leaves them
// alone. Letting go outside the control gives no click.
GuiContext::Activity GuiContext::Track(uint64_t id, const Rect& rect) {
  Activity activity{.hovered = IsPointerIn(rect) && (heldControl == 0 || heldControl == id)};
  activity.grabbed = activity.hovered && Is(Kind::MouseDown);
  if (activity.grabbed) {
    heldControl = id;
    grabOffset = LocalPointer() - rect.Position();
  }
  activity.held = heldControl == id;
  activity.dragged = activity.held && Is(Kind::MouseMove);
  activity.clicked = activity.held && activity.hovered && Is(Kind::MouseUp);
  // Using up the event keeps controls that are called later in the pass from acting on it too.
  if (activity.grabbed || activity.dragged || activity.clicked) event.reset();
  return activity;
}

bool GuiContext::Name(const GuiContent& content, const Rect& rect, bool pressable) {
  // Pressable controls are listed even without a text, because `Covers` needs their rectangles.
  if (pass == GuiPass::Repaint && (pressable || !content.text.empty())) {
    labelsThisPass.push_back({WithoutTags(content.text), ToScreen(rect).Intersection(regions.back().clip), pressable});
  }
  if (!pressable || pass != GuiPass::Input || !pressedLabel || WithoutTags(content.text) != *pressedLabel) return false;
  pressedLabel.reset();
  return true;
}

// The offset moves the origin but not the clip: at scale 2, an offset of 50 draws the contents 100
// pixels higher inside the same view. The returned reference lasts only until another region is
// entered, as the vector may then move.
GuiContext::Region& GuiContext::EnterRegion(const Rect& rect, Vector2 offset) {
  const Region outer = regions.back();
  const Rect area = ToScreen(rect);
  regions.push_back({area.Position() - Vector2::Scale(offset, scale), area.Intersection(outer.clip), outer.window});
  return regions.back();
}

void GuiContext::LeaveRegion() {
  if (regions.size() > ownRegions) regions.pop_back();
}

GuiPainter::Place GuiContext::PlaceOf(const Rect& screenRect) const {
  return {screenRect, regions.back().clip, regions.back().window};
}

GuiText& GuiContext::LayOut(std::string_view text, const GuiStyle& style, float width, Color color) {
  // A width of 0 means no wrapping. Text is laid out at the vertical scale; `DrawText` makes up
  // the difference across.
  return painter.LayOut(text, style, style.wordWrap ? width : 0, scale.y, color);
}

void GuiContext::Fill(const Rect& rect, Color color, Ref<Texture> texture) {
  if (pass == GuiPass::Repaint) painter.AddRect(PlaceOf(ToScreen(rect)), color * tint, std::move(texture));
}

void GuiContext::DrawBackground(const Rect& rect, const GuiLook& look, Color outline) {
  if (pass != GuiPass::Repaint) return;
  if (look.background) return Fill(rect, Color::White, look.background);
  Fill(rect, look.fill);
  const Rect area = ToScreen(rect);
  // These sides are already in screen pixels, so the outline stays one pixel thick at any scale.
  for (const Rect& side : {Rect(area.x, area.y, area.width, 1), Rect(area.x, area.YMax() - 1, area.width, 1),
                           Rect(area.x, area.y, 1, area.height), Rect(area.XMax() - 1, area.y, 1, area.height)}) {
    painter.AddRect(PlaceOf(side), outline * tint);
  }
}

void GuiContext::DrawText(Vector2 topLeft, GuiText& text, const std::optional<Rect>& bounds) {
  if (pass != GuiPass::Repaint) return;
  // The size slot carries a stretch here, not a size: at scale (3, 2) the text, laid out at 2, is
  // widened by 1.5.
  GuiPainter::Place place = PlaceOf({ToScreen({topLeft, {}}).Position(), {scale.x / scale.y, 1}});
  if (bounds) place.clip = place.clip.Intersection(ToScreen(*bounds));
  painter.AddText(place, text, tint);
}

void GuiContext::Draw(const Rect& rect, const GuiContent& content, const GuiStyle& style, Activity activity, bool on) {
  if (pass != GuiPass::Repaint || !ToScreen(rect).Overlaps(regions.back().clip)) return;
  const GuiLook& look = LookOf(style, activity, on);
  if (style.checkBox) {
    const Rect box(rect.x, rect.y + style.padding.top + 1, checkBoxSize, checkBoxSize);
    DrawBackground(box, look, style.outline);
    if (on) Fill(GuiInsets::All(4).Shrink(box), look.textColor);
  } else {
    DrawBackground(rect, look, style.outline);
  }

  const Rect inner = style.padding.Shrink({rect.Position() + style.contentOffset, rect.Size()});
  if (content.image) {
    const Vector2 natural(static_cast<float>(content.image->Width()), static_cast<float>(content.image->Height()));
    // Padding is for text: it would leave nothing of a small button's picture.
    const Rect room =
        inner.height < rect.height / 2 || inner.width < rect.width / 2 ? GuiInsets::All(3).Shrink(rect) : inner;
    // Pictures shrink to fit but are not enlarged: one of 64 by 32 in a room of 32 by 32 is halved
    // to 32 by 16.
    const Vector2 size = natural * std::min({1.0F, room.width / natural.x, room.height / natural.y});
    Fill({Aligned(room, size, style.alignment), size}, Color::White, content.image);
  } else if (!content.text.empty()) {
    GuiText& text = LayOut(content.text, style, inner.width, look.textColor);
    // Lines are aligned within the layout's width, which is 0 when they do not wrap.
    const Vector2 size(text.settings.extents.x, text.Size().y);
    const bool clips = style.clipping == TextClipping::Clip;
    DrawText(Aligned(inner, size, style.alignment), text, clips ? std::optional(rect) : std::nullopt);
  }
}

}  // namespace Vell
