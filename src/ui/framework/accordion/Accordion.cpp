/*
 * Opens and closes the sections of an accordion, at once or over time, and scrolls an opened
 * section into view. A toggle change either sets the panel directly or starts a countdown in
 * tween, which OnUpdate then works off frame by frame through Animate. While a section opens,
 * Animate also sets normalizePosition, the target that ScrollTowardTarget approaches from the next
 * update on. Negative values mark idle states: no animation in tween, no measured heights yet in
 * tweenFrom, no scroll target in normalizePosition.
 */
#include "ui/framework/accordion/Accordion.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

namespace {

/// The share of the scrollable length that the view moves per second toward its target.
constexpr float ScrollSpeed = 2.5f;

}  // namespace

void AccordionElement::OnCreate() {
  Toggle::OnCreate();
  if (content) {
    contentLayout = content->GetComponent<LinearLayoutGroup>();
    if (!contentLayout) {
      throw Error("The content \"{}\" of an accordion section needs a horizontal or vertical layout group",
                  content->GetTransform().Path());
    }
    // Kept as the full spacing, because the animation overwrites the layout's own value on its way
    // to and from 0.
    layoutSpacing = contentLayout->Spacing();
  }
  SetTransition(Transition::None);
  accordion = GetGameObject().GetComponentInParent<Accordion>();
  rectTransform = &GetRectTransform();
  scrollRect = GetGameObject().GetComponentInParent<ScrollView>();
  if (scrollRect) scrollTransform = &scrollRect->GetRectTransform();
  listener = OnValueChanged().Add([this](bool on) { OnValueChange(on); });
  // The listener hears only later changes, so the starting state is applied by hand. This comes
  // last because it reads the accordion and the layout found above.
  OnValueChange(IsOn());
}

void AccordionElement::OnValueChange(bool on) {
  if (!content) return;
  const Accordion::Transition kind = accordion ? accordion->TransitionType() : Accordion::Transition::Instant;
  // A duration of 0 or less has no animation to run: it would divide by zero, or never end.
  if (kind == Accordion::Transition::Tween && accordion->TransitionDuration() > 0) {
    tween = accordion->TransitionDuration();
    // Animate measures the panel only in a later frame than this one. An opening panel is
    // activated now so that it is there to be measured, while a closing one stays visible until
    // Animate has finished.
    tweenFrame = Time::FrameCount();
    tweenFrom = -1;
    if (on) ShowPanel(true);
    return;
  }
  if (kind != Accordion::Transition::Instant && kind != Accordion::Transition::Tween) return;
  ShowPanel(on);
  // A height of -1 leaves the size to the panel's own layout, the same value that ExpandedHeight
  // sets to measure it; 0 folds it up.
  SetPanelHeight(on ? -1 : 0);
}

// Changes the panel's height and spacing for the measurement and puts both back, so a running
// animation carries on from the values it had.
float AccordionElement::ExpandedHeight() const {
  const float savedHeight = content->PreferredHeight();
  const float savedSpacing = contentLayout->Spacing();
  // Measured with the full spacing: a panel that last closed has its spacing near 0.
  content->SetPreferredHeight(-1);
  contentLayout->SetSpacing(layoutSpacing);
  RectTransform& panel = content->GetRectTransform();
  Layout::MeasureNow(panel);
  const float height = Layout::PreferredSize(panel, Axis::Vertical);
  content->SetPreferredHeight(savedHeight);
  contentLayout->SetSpacing(savedSpacing);
  return height;
}

void AccordionElement::OnUpdate() {
  // A closed section gives up its scroll target once another one in the group is open, so that the
  // two do not pull the view in different directions.
  if (const Ref<ToggleGroup>& group = Group(); group && !IsOn() && group->AnyTogglesOn()) normalizePosition = -1;
  ScrollTowardTarget();
  Animate();
}

void AccordionElement::ScrollTowardTarget() {
  // Written as a negated comparison so that a target that is not a number also counts as none.
  if (!(normalizePosition >= 0) || !scrollRect) return;
  const float position = scrollRect->VerticalNormalizedPosition();
  const float step = ScrollSpeed * Time::DeltaTime();
  // Within one step the view lands exactly on the target instead of swinging around it. With a
  // step of 0.05, going from 0.30 to 0.42 passes 0.35 and 0.40 and then lands.
  if (std::abs(normalizePosition - position) <= step) {
    scrollRect->SetVerticalNormalizedPosition(normalizePosition);
    normalizePosition = -1;
    return;
  }
  scrollRect->SetVerticalNormalizedPosition(position + (normalizePosition > position ? step : -step));
}

void AccordionElement::Animate() {
  if (tween < 0 || !content) return;
  if (tweenFrom < 0 && Time::FrameCount() > tweenFrame) {
    const float expanded = ExpandedHeight();
    tweenActive = IsOn();
    // The direction and both ends are fixed once per animation, from the toggle's state at the
    // time of measuring.
    tweenFrom = tweenActive ? 0 : expanded;
    tweenTo = tweenActive ? expanded : 0;
    spacingFrom = tweenActive ? 0 : layoutSpacing;
    spacingTo = tweenActive ? layoutSpacing : 0;
  }
  if (tweenFrom < 0) return;

  const float duration = accordion ? accordion->TransitionDuration() : 0;
  // The share of time still left, running from 1 to 0. Opening to a height of 200 with 0.15 of 0.3
  // seconds left gives 200 + (0 - 200) * 0.5 = 100. A duration that has dropped to 0 meanwhile
  // gives the end values.
  const float left = duration > 0 ? std::clamp(tween / duration, 0.0f, 1.0f) : 0;
  SetPanelHeight(tweenTo + (tweenFrom - tweenTo) * left);
  SetPanelSpacing(spacingTo + left * (spacingFrom - spacingTo));
  tween -= Time::DeltaTime();
  if (tween <= 0) {
    // The last frame seldom falls exactly on the end, so the final values are set outright before
    // a closed panel is hidden.
    SetPanelHeight(tweenTo);
    SetPanelSpacing(spacingTo);
    ShowPanel(tweenActive);
    tween = -1;
  }
  if (tweenActive && scrollRect) AdjustScrollTarget();
}

// Adds up the heights of the list's active children to find where the header starts and the panel
// ends, so both must be direct children of the list. With a view of 400, a list of 1000, a header
// at 500 and a panel ending at 800, the section fits: the share is (800 - 400) / 600, about 0.67,
// and the target about 0.33.
void AccordionElement::AdjustScrollTarget() {
  const Ref<RectTransform>& list = scrollRect->Content();
  if (!list) return;
  const auto* listLayout = list->GetComponent<LinearLayoutGroup>();
  const Transform* header = &GetTransform();
  const Transform* panel = &content->GetTransform();
  float offset = 0;
  float headerStart = 0;
  float panelEnd = 0;
  const int count = list->ChildCount();
  for (int index = 0; index < count; ++index) {
    Transform& child = list->GetChild(index);
    if (!child.GetGameObject().ActiveInHierarchy()) continue;
    if (&child == header) headerStart = offset;
    if (const RectTransform* rect = RectTransform::From(&child)) offset += Layout::PreferredSize(*rect, Axis::Vertical);
    if (listLayout && listLayout->IsActiveAndEnabled() && index != count - 1) offset += listLayout->Spacing();
    if (&child == panel) panelEnd = offset;
  }
  const float view = scrollRect->ViewRect().LocalRect().height;
  const float scrollable = offset - view;
  if (scrollable <= 0) return;
  // The normalized position is 1 at the top of the list and 0 at the bottom, hence the inversion
  // here and in the target.
  const float top = scrollable * (1 - scrollRect->VerticalNormalizedPosition());
  // A section that is already in full view leaves the scroll position alone.
  if (headerStart >= top && panelEnd <= view + top) return;
  // A section that fits is aligned by its end with the bottom of the view; a taller one by its
  // header with the top.
  const float share = panelEnd - headerStart < view ? (panelEnd - view) / scrollable : headerStart / scrollable;
  // A panel that ends within the first view height gives a negative share, which the clamp turns
  // into the top of the list.
  normalizePosition = std::clamp(1 - share, 0.0f, 1.0f);
}

void AccordionElement::SetPanelHeight(float height) const { content->SetPreferredHeight(height); }

void AccordionElement::SetPanelSpacing(float spacing) const {
  if (contentLayout) contentLayout->SetSpacing(spacing);
}

void AccordionElement::ShowPanel(bool shown) const { content->GetGameObject().SetActive(shown); }

void Accordion::Describe(TypeBuilder<Accordion>& type) {
  type.Field("transitionType", &Accordion::transitionType)
      .Field("transitionDuration", &Accordion::transitionDuration)
      .Property("TransitionType", &Accordion::TransitionType, &Accordion::SetTransitionType)
      .Property("TransitionDuration", &Accordion::TransitionDuration, &Accordion::SetTransitionDuration);
}

void AccordionElement::Describe(TypeBuilder<AccordionElement>& type) {
  type.Field("content", &AccordionElement::content)
      .Field("contentLayout", &AccordionElement::contentLayout)
      .Field("accordion", &AccordionElement::accordion)
      .Field("rectTransform", &AccordionElement::rectTransform)
      .Field("scrollRect", &AccordionElement::scrollRect)
      .Field("scrollTransform", &AccordionElement::scrollTransform)
      .Field("tweenFrom", &AccordionElement::tweenFrom)
      .Field("tweenTo", &AccordionElement::tweenTo)
      .Field("layoutSpacing", &AccordionElement::layoutSpacing)
      .Field("spacingFrom", &AccordionElement::spacingFrom)
      .Field("spacingTo", &AccordionElement::spacingTo)
      .Field("tweenActive", &AccordionElement::tweenActive)
      .Field("tween", &AccordionElement::tween)
      .Field("normalizePosition", &AccordionElement::normalizePosition)
      .Field("tweenFrame", &AccordionElement::tweenFrame)
      .Property("ScrollTarget", &AccordionElement::ScrollTarget)
      .Property("IsAnimating", &AccordionElement::IsAnimating)
      .Method("Refresh", &AccordionElement::Refresh);
}

}  // namespace Halcyra
