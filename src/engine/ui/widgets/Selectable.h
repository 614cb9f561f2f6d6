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
enum class SelectionState {
  Normal,       ///< Usable, and neither pointed at, pressed nor selected.
  Highlighted,  ///< The pointer is over it.
  Pressed,      ///< A press on it is held.
  Selected,     ///< It is the event system's selected object.
  Disabled,     ///< It cannot be used.
};

/// The tint of a control's graphic in each state.
struct StateColors {
  static void Describe(TypeBuilder<StateColors>& type);

  Color normal{1, 1, 1, 1};                   ///< The tint while nothing else applies.
  Color highlighted{0.95f, 0.95f, 0.95f, 1};  ///< The tint while the pointer is over it.
  Color pressed{0.75f, 0.75f, 0.75f, 1};      ///< The tint while a press on it is held.
  Color selected{0.95f, 0.95f, 0.95f, 1};     ///< The tint while it is selected.
  Color disabled{0.75f, 0.75f, 0.75f, 0.5f};  ///< The tint while it cannot be used.
  float fadeDuration = 0.1f;                  ///< Seconds.
};

/// The sprite of a control's image in each state but the normal one; none leaves the image's own.
struct StateSprites {
  static void Describe(TypeBuilder<StateSprites>& type);

  Ref<Sprite> highlighted;  ///< The sprite while the pointer is over it.
  Ref<Sprite> pressed;      ///< The sprite while a press on it is held.
  Ref<Sprite> selected;     ///< The sprite while it is selected.
  Ref<Sprite> disabled;     ///< The sprite while it cannot be used.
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
  /// How the control shows its state.
  enum class Transition {
    None,        ///< It does not.
    ColorTint,   ///< By tinting its graphic with the colour of the state.
    SpriteSwap,  ///< By giving its image the sprite of the state.
  };

  static void Describe(TypeBuilder<Selectable>& type);

  /// Its own switch.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /// Whether that switch and the canvas groups above it let it be used.
  bool IsInteractable() const { return interactable && groupsAllowUse; }
  /// The graphic that shows its state; on creation, the one on its object unless another is named.
  const Ref<Graphic>& TargetGraphic() const { return targetGraphic; }
  void SetTargetGraphic(const Ref<Graphic>& value);
  /// How it shows its state.
  Transition GetTransition() const { return transition; }
  void SetTransition(Transition value);
  /// The tints of its states, for a colour-tint transition.
  const StateColors& Colors() const { return colors; }
  void SetColors(const StateColors& value);
  /// The sprites of its states, for a sprite-swap transition.
  const StateSprites& Sprites() const { return sprites; }
  void SetSprites(const StateSprites& value);
  /// The state that it is in now.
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

  bool interactable = true;                       ///< Its own switch.
  Ref<Graphic> targetGraphic;                     ///< The graphic that shows its state.
  Transition transition = Transition::ColorTint;  ///< How it shows its state.
  StateColors colors;                             ///< The tints of its states.
  StateSprites sprites;                           ///< The sprites of its states.

  SelectionState shownState = SelectionState::Normal;
  bool groupsAllowUse = true;
  bool pointerInside = false;
  bool pointerDown = false;
  bool selected = false;
};

}  // namespace Vell::UI
