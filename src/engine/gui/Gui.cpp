/*
 * Offers immediate-mode controls: the call that draws a button, toggle, slider or window also
 * answers its new state. Shared state such as focus, tint and scale lies in the one `GuiContext`,
 * while a toggle's state, a slider's value and a window's rect belong to the caller, who passes
 * them in again. `Labels`, `Locate` and `Press` work from the context's recorded labels, so a
 * control can be found and pressed by its text.
 */
#include "engine/gui/Gui.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/Texture.h"
#include "engine/gui/GuiContext.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Vell {
namespace {

using ControlKind = GuiContext::ControlKind;

constexpr float titleHeight = 24;
constexpr Color titleBar{1, 1, 1, 0.08F};
/// Sets the control ids of a window apart from those of a component.
constexpr uint64_t windowScope = uint64_t{1} << 32;

bool Clickable(const Rect& rect, const GuiContent& content, const GuiStyle& style, bool on) {
  GuiContext& gui = GuiContext::InPass();
  const GuiContext::Activity activity = gui.Track(gui.NextId(ControlKind::Button), rect);
  gui.Draw(rect, content, style, activity, on);
  // `Name` stands first so that it runs on a click too; the other way round, `||` would skip it.
  return gui.Name(content, rect, true) || activity.clicked;
}

void DrawWindowFrame(GuiContext& gui, Vector2 size, std::string_view title, GuiStyle style) {
  gui.DrawBackground({{}, size}, style.normal, style.outline);
  if (title.empty()) return;
  style.normal = {titleBar, style.normal.textColor};
  style.outline = {};
  style.padding = {};
  Gui::Label({0, 0, size.x, titleHeight}, title, style);
}

}  // namespace

void Gui::Start() { GuiContext::Instance(); }
GuiPass Gui::Pass() { return GuiContext::InPass().pass; }

const InputEvent* Gui::CurrentEvent() {
  const std::optional<InputEvent>& event = GuiContext::Instance().event;
  // Points into the context, so it holds only while that event is there.
  return event ? &*event : nullptr;
}

Color Gui::Tint() { return GuiContext::Instance().tint; }
void Gui::SetTint(Color value) { GuiContext::Instance().tint = value; }
Vector2 Gui::Scale() { return GuiContext::Instance().scale; }
uint64_t Gui::KeyboardFocus() { return GuiContext::Instance().focusedControl; }
void Gui::SetKeyboardFocus(uint64_t control) { GuiContext::Instance().focusedControl = control; }

void Gui::SetScale(Vector2 value) {
  // Written as a negation so that NaN is refused as well.
  if (!(value.x > 0 && value.y > 0)) throw Error("The GUI's scale must be above 0");
  GuiContext::Instance().scale = value;
}

Vector2 Gui::Measure(const GuiContent& content, const GuiStyle& style) {
  // An image takes precedence: the text then adds nothing to the size.
  if (const Texture* image = content.image.Get()) {
    return Vector2(static_cast<float>(image->Width()), static_cast<float>(image->Height())) + style.padding.Total();
  }
  const Vector2 size = GuiContext::Instance().LayOut(content.text, style, 0).Size();
  return Vector2(std::ceil(size.x), std::ceil(size.y)) + style.padding.Total();
}

void Gui::Label(const Rect& rect, const GuiContent& content, const GuiStyle& style) {
  GuiContext& gui = GuiContext::InPass();
  gui.Draw(rect, content, style, {});
  gui.Name(content, rect, false);
}

void Gui::Box(const Rect& rect, const GuiContent& content, const GuiStyle& style) { Label(rect, content, style); }
void Gui::Image(const Rect& rect, const Ref<Texture>& texture) {
  GuiContext::InPass().Fill(rect, Color::White, texture);
}

bool Gui::Button(const Rect& rect, const GuiContent& content, const GuiStyle& style) {
  return Clickable(rect, content, style, false);
}

bool Gui::Toggle(const Rect& rect, bool on, const GuiContent& content, const GuiStyle& style) {
  // A click answers true, and true != `on` is the opposite state; without a click, false != `on`
  // gives `on` back.
  return Clickable(rect, content, style, on) != on;
}

float Gui::Slider(const Rect& rect, float value, float left, float right, const GuiStyle& track,
                  const GuiStyle& thumb) {
  GuiContext& gui = GuiContext::InPass();
  const Rect bar(rect.x, rect.y, rect.width, track.fixedHeight > 0 ? track.fixedHeight : rect.height);
  const GuiContext::Activity activity = gui.Track(gui.NextId(ControlKind::Slider), bar);
  const float travel = bar.width - thumb.fixedWidth;
  if (activity.grabbed || activity.dragged) {
    // Puts the thumb's centre under the pointer. With a bar 110 wide and a thumb 10 wide the
    // travel is 100, so a pointer 55 from the bar's left gives (55 - 5) / 100, halfway between
    // `left` and `right`.
    value = Math::Lerp(left, right, Math::InverseLerp(0, travel, gui.LocalPointer().x - bar.x - thumb.fixedWidth / 2));
  }
  gui.Draw(bar, {}, track, {});
  gui.Draw({bar.x + travel * Math::InverseLerp(left, right, value), bar.y, thumb.fixedWidth, bar.height}, {}, thumb,
           activity);
  gui.Name({}, bar, true);
  return value;
}

Rect Gui::Window(int id, const Rect& rect, std::string_view title, FunctionRef<void()> contents,
                 const GuiStyle& style) {
  return RunWindow(id, rect, title, contents, style, false);
}

void Gui::DragWindow(const Rect& area) { GuiContext::InPass().dragArea = area; }

Rect Gui::RunWindow(int id, Rect rect, std::string_view title, FunctionRef<void()> contents, const GuiStyle& style,
                    bool grows) {
  using Node = GuiLayoutTree::Node;
  GuiContext& gui = GuiContext::InPass();
  const Rect solved =
      gui.layout
          .Next([&] {
            return Node{.kind = grows ? Node::Kind::Window : Node::Kind::Area, .padding = style.padding, .rect = rect};
          })
          .rect;
  // Until the layout has solved a width, a growing window keeps the size passed in.
  if (grows && solved.width > 0) rect = {rect.Position(), solved.Size()};

  gui.windowsThisPass.push_back(gui.ToScreen(rect));
  gui.EnterRegion(rect).window = static_cast<int>(gui.windowsThisPass.size());
  DrawWindowFrame(gui, rect.Size(), title, style);
  // Set aside so that `DragWindow` in the contents concerns this window alone; the outer area
  // comes back below.
  const std::optional<Rect> outerDragArea = std::exchange(gui.dragArea, std::nullopt);
  // The cast to 32 bits keeps a negative id from filling the upper half: -1 gives 0x1FFFFFFFF.
  const uint64_t scope = windowScope | static_cast<uint32_t>(id);
  gui.Scoped(scope, contents);
  gui.Scoped(scope, [&] {
    // Runs after the contents, since a `DragWindow` call in them sets the area.
    if (gui.dragArea && gui.Track(gui.NextId(ControlKind::Window), *gui.dragArea).dragged) {
      // At (100, 50) with an area at (0, 0), a grab offset of (10, 5) and a pointer at (13, 9),
      // the rect moves to (103, 54). The frame is already drawn, so the move shows once the caller
      // passes the result back.
      rect = {rect.Position() + gui.LocalPointer() - gui.dragArea->Position() - gui.grabOffset, rect.Size()};
    }
  });
  gui.dragArea = outerDragArea;
  gui.LeaveRegion();
  gui.layout.Close();
  return rect;
}

std::vector<std::string> Gui::Labels() {
  std::vector<std::string> texts;
  for (const GuiContext::Label& label : GuiContext::Instance().labels) {
    if (!label.text.empty()) texts.push_back(label.text);
  }
  return texts;
}

std::optional<Vector2> Gui::Locate(std::string_view label) {
  for (const GuiContext::Label& drawn : GuiContext::Instance().labels) {
    // A label with no visible area is passed over, and a later one with the same text may still
    // match.
    if (drawn.text != label || drawn.shown.width <= 0 || drawn.shown.height <= 0) continue;
    // Flips y: on a screen 600 high, a centre at 100 becomes 500.
    return Vector2(drawn.shown.Center().x, static_cast<float>(Screen::Height()) - drawn.shown.Center().y);
  }
  return std::nullopt;
}

bool Gui::Press(std::string_view label) {
  GuiContext& gui = GuiContext::Instance();
  const bool drawn =
      std::ranges::any_of(gui.labels, [&](const auto& other) { return other.pressable && other.text == label; });
  // Queued once, however many labels share the text, and not at all if none of them is pressable.
  if (drawn) gui.presses.emplace_back(label);
  return drawn;
}

void Gui::Describe(TypeBuilder<Gui>& type) {
  type.Static("Labels", &Labels).Static("Locate", &Locate).Static("Press", &Press);
}

}  // namespace Vell
