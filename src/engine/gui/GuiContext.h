#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiLayoutTree.h"
#include "engine/gui/GuiPainter.h"
#include "engine/gui/GuiTextEditor.h"

namespace Vell {

/// Runs the GUI's passes, and holds what its controls share. Only this folder's sources need it.
class GuiContext : public Singleton<GuiContext> {
 public:
  enum class ControlKind { Button, Slider, Text, Scroll, Window, Count };

  /// What a control is doing.
  struct Activity {
    bool hovered = false;
    bool held = false;
    bool grabbed = false;  ///< The pointer went down on it in this pass.
    bool dragged = false;
    bool clicked = false;
  };

  /// A part of the screen with an origin of its own.
  struct Region {
    Vector2 origin;  ///< In screen pixels, as the clip is.
    Rect clip;
    int window = 0;  ///< Counted from 1 in the order of the calls; 0 outside the windows.
  };

  struct Label {
    std::string text;
    Rect shown;  ///< In screen pixels from the top left; empty when it is scrolled out of view.
    bool pressable = false;
  };

  GuiContext();

  /// The context, for a control; throws outside a pass.
  static GuiContext& InPass();

  /// The same in every pass, while as many controls of its kind come before it in its component or window.
  uint64_t NextId(ControlKind kind);
  /// Runs `body` with control ids of its own, and ends the groups and regions that it leaves open.
  void Scoped(uint64_t scopeId, FunctionRef<void()> body);

  Rect ToScreen(const Rect& rect) const;
  Vector2 LocalPointer() const;
  bool IsPointerIn(const Rect& rect) const;
  /// Follows the pointer for a control, and uses up the events that are its own.
  Activity Track(uint64_t id, const Rect& rect);
  bool Is(InputEvent::Kind kind) const { return event && event->kind == kind; }
  /// Lists a label, and answers whether `Gui::Press` asked for it.
  bool Name(const GuiContent& content, const Rect& rect, bool pressable);

  Region& EnterRegion(const Rect& rect, Vector2 offset = {});
  void LeaveRegion();

  GuiText& LayOut(std::string_view text, const GuiStyle& style, float width, Color color = Color::White);
  void Fill(const Rect& rect, Color color, Ref<Texture> texture = {});
  void DrawBackground(const Rect& rect, const GuiLook& look, Color outline);
  /// Without bounds the text keeps only to the enclosing area.
  void DrawText(Vector2 topLeft, GuiText& text, const std::optional<Rect>& bounds);
  void Draw(const Rect& rect, const GuiContent& content, const GuiStyle& style, Activity activity, bool on = false);

  GuiPass pass = GuiPass::Layout;
  std::optional<InputEvent> event;
  Vector2 pointer{-1, -1};  ///< In screen pixels from the top left.
  Vector2 grabOffset;       ///< Where on the held control the pointer took it.
  uint64_t heldControl = 0;
  uint64_t focusedControl = 0;
  std::optional<Vector2> caretPosition;  ///< Where the focused text field drew its caret.
  GuiTextEditor editor;

  Color tint = Color::White;
  Vector2 scale = Vector2::One;
  std::vector<Region> regions;
  std::vector<Rect> windows;  ///< As the last pass left them, in screen pixels.
  std::vector<Rect> windowsThisPass;
  std::optional<Rect> dragArea;  ///< Of the window that is being drawn.
  GuiLayoutTree layout;

  std::vector<Label> labels;
  std::deque<std::string> presses;

 private:
  void RunFrame();
  void Dispatch(InputEvent input);
  void RunPasses(GuiPass kind, std::optional<InputEvent> input = {});
  void RunPass();
  void FollowFocus();
  bool Covers(Vector2 screenPosition) const;
  GuiPainter::Place PlaceOf(const Rect& screenRect) const;

  GuiPainter painter;
  std::vector<Label> labelsThisPass;
  std::optional<std::string> pressedLabel;
  int windowUnderPointer = 0;
  uint64_t scope = 0;
  std::array<uint16_t, static_cast<size_t>(ControlKind::Count)> counters{};
  size_t ownRegions = 0;  ///< Those that the running scope may not leave.
  bool typing = false;
  Subscription frame;
  Subscription overUIQuery;
};

}  // namespace Vell
