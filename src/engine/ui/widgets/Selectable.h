#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RectBehaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Vell {
class Sprite;
}

namespace Vell::UI {

class Graphic;

/// What a control looks like at the moment.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tint of a control's graphic in each state.
struct StateColors {
  static void Describe(TypeBuilder<StateColors>& type);

  Color normal{1, 1, 1, 1};
  Color highlighted{0.95f, 0.95f, 0.95f, 1};
  Color pressed{0.75f, 0.75f, 0.75f, 1};
  Color selected{0.95f, 0.95f, 0.95f, 1};
  Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
  float fadeDuration = 0.1f;  ///< Seconds.
};

/// The sprite of a control's image in each state but the normal one; none leaves the image's own.
struct StateSprites {
  static void Describe(TypeBuilder<StateSprites>& type);

  Ref<Sprite> highlighted;
  Ref<Sprite> pressed;
  Ref<Sprite> selected;
  Ref<Sprite> disabled;
};

/// The base of the controls: it follows the pointer and the selection, and shows its state on a graphic.
class Selectable : public RectBehaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };

  static void Describe(TypeBuilder<Selectable>& type);

  /// Its own switch.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /// Whether that switch and the canvas groups above it let it be used.
  bool IsInteractable() const { return interactable && groupsAllowUse; }
  /// The graphic that shows its state; on creation, the one on its object unless another is named.
  const Ref<Graphic>& TargetGraphic() const { return targetGraphic; }
  void SetTargetGraphic(const Ref<Graphic>& value);
  Transition GetTransition() const { return transition; }
  void SetTransition(Transition value);
  const StateColors& Colors() const { return colors; }
  void SetColors(const StateColors& value);
  const StateSprites& Sprites() const { return sprites; }
  void SetSprites(const StateSprites& value);
  SelectionState CurrentState() const;
  /// Makes it the event system's selected object.
  void Select();

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnSelect(EventData& event) override;
  void OnDeselect(EventData& event) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasGroupChanged() override;
  void OnParentChanged() override { OnCanvasGroupChanged(); }

 protected:
  /// Shows a state. It comes when the control is enabled and whenever its state changes.
  virtual void DoStateTransition(SelectionState state, bool instant);
  /// Whether it is running and interactable.
  bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
  /// Whether it is usable and the event is a finger's or the left button's.
  bool Accepts(const PointerEventData& event) const { return IsUsable() && event.button == PointerButton::Left; }

 private:
  void SetFlag(bool& flag, bool value);
  void ShowStateIfChanged();
  void ShowStateAtOnce();
  void ClearLook() const;

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Transition transition = Transition::ColorTint;
  StateColors colors;
  StateSprites sprites;

  SelectionState shownState = SelectionState::Normal;
  bool groupsAllowUse = true;
  bool pointerInside = false;
  bool pointerDown = false;
  bool selected = false;
};

}  // namespace Vell::UI
