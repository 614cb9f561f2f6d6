#pragma once

#include "engine/ui/widgets/Toggle.h"

namespace Vell::UI {
class LayoutElement;
class LinearLayoutGroup;
class ScrollView;
}  // namespace Vell::UI

namespace Halcyra {

/// The transition settings of a vertical list of sections, each a header toggle followed by its content panel,
/// inside a scroll view. It sits on the list's root; each header carries an `AccordionElement`.
class Accordion final : public Vell::Behaviour {
 public:
  /// How a panel opens and closes.
  enum class Transition {
    Instant = 0,  ///< At once.
    Tween = 1,    ///< Its height and spacing move over `transitionDuration`.
  };

  static void Describe(Vell::TypeBuilder<Accordion>& type);

  /// Whether the panels open and close at once or animate over `TransitionDuration`; `Instant` unless set.
  Transition TransitionType() const { return transitionType; }
  void SetTransitionType(Transition value) { transitionType = value; }
  /// Seconds; 0 or less opens and closes at once.
  float TransitionDuration() const { return transitionDuration; }
  void SetTransitionDuration(float value) { transitionDuration = value; }

 private:
  Transition transitionType = Transition::Instant;
  float transitionDuration = 0.3f;
};

/// A section header: switching it on opens its content panel, switching it off closes it, and an opening section is
/// scrolled into view. The panel carries a layout element, whose preferred height it drives, and a row or column
/// layout, whose spacing it animates. A panel without such a layout is a template error.
class AccordionElement final : public Vell::UI::Toggle {
 public:
  static void Describe(Vell::TypeBuilder<AccordionElement>& type);

  /// Applies the present state again, as a change to it would.
  void Refresh() { OnValueChange(IsOn()); }

  /// The vertical scroll position that the view is moving to (0 bottom … 1 top); below 0 when none.
  float ScrollTarget() const { return normalizePosition; }
  /// Whether an animation runs or waits for its first frame.
  bool IsAnimating() const { return tween >= 0; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnValueChange(bool on);
  /// The panel's height as its layout would make it, with the full spacing.
  float ExpandedHeight() const;
  void ScrollTowardTarget();
  void Animate();
  /// Aims the scroll view so that the whole section, or at least its header, shows.
  void AdjustScrollTarget();
  void SetPanelHeight(float height) const;
  void SetPanelSpacing(float spacing) const;
  void ShowPanel(bool shown) const;

  /// The content panel that the header opens; nil makes the header a plain toggle.
  Vell::Ref<Vell::UI::LayoutElement> content;
  /// The panel's row or column layout, found on it when the header is created.
  Vell::Ref<Vell::UI::LinearLayoutGroup> contentLayout;
  /// The list's settings, found above the header when it is created; nil opens at once.
  Vell::Ref<Accordion> accordion;
  Vell::Ref<Vell::UI::RectTransform> rectTransform;  ///< The header's own rectangle, kept when it is created.
  /// The scroll view above the header that an opening section is scrolled into; nil scrolls nothing.
  Vell::Ref<Vell::UI::ScrollView> scrollRect;
  Vell::Ref<Vell::UI::RectTransform> scrollTransform;  ///< The scroll view's rectangle.
  float tweenFrom = 0;                                 ///< Panel height at the start of the animation.
  float tweenTo = 0;                                   ///< And at its end.
  float layoutSpacing = 0;       ///< The panel layout's full spacing, read when the header is created.
  float spacingFrom = 0;         ///< Panel spacing at the start of the animation.
  float spacingTo = 0;           ///< Panel spacing at the end of the animation.
  bool tweenActive = false;      ///< Whether the animation opens the panel.
  float tween = -1;              ///< Seconds of animation left; below 0 means none.
  float normalizePosition = -1;  ///< Target vertical scroll position; below 0 means none.
  int tweenFrame = 0;            ///< The frame in which the animation was asked for.
  Vell::Subscription listener;
};

}  // namespace Halcyra
