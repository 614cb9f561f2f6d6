/*
 * Connects an element's size settings to the layout: a changed setting, like switching the element
 * on or off, ends in a call to Layout::MarkDirty.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/Layout.h"

namespace Vell::UI {

// Marking the element's own rectangle is enough, as MarkDirty climbs to the group above. That
// group then collects its children anew, which is how a change of ignoreLayout takes effect.
void LayoutElement::SetDirty() const { Layout::MarkDirty(GetRectTransform()); }

// The lower-case entries point at the members themselves. The capitalised ones go through the
// setters, which mark the layout dirty when a value changes.
void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight)
      .Field("layoutPriority", &LayoutElement::layoutPriority)
      .Property("IgnoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
      .Property("MinWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
      .Property("MinHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
      .Property("PreferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
      .Property("PreferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
      .Property("FlexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
      .Property("FlexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
      .Property("LayoutPriority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority);
}

}  // namespace Vell::UI
