/*
 * Enters the UI framework's classes and enums into reflection from one explicit list, and gives
 * scripts constructors for the framework's callback types. A class goes in by its template
 * argument alone, while an enum also brings a table of names written out by hand. The callback
 * constructors are added to a Lua state that the caller passes in, and are known by name only.
 * Nothing here discovers types, so a new class, enum or delegate needs its own entry.
 */
#include "ui/framework/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "lua/LuaState.h"
#include "ui/framework/accordion/Accordion.h"
#include "ui/framework/binds/BoolBinds.h"
#include "ui/framework/binds/ImageBinds.h"
#include "ui/framework/binds/ValueBinds.h"
#include "ui/framework/charts/CircleImage.h"
#include "ui/framework/charts/RadarChart.h"
#include "ui/framework/controls/Buttons.h"
#include "ui/framework/controls/EventTriggerListener.h"
#include "ui/framework/controls/ToggleFollowers.h"
#include "ui/framework/effects/UIBlur.h"
#include "ui/framework/effects/UICurvedText.h"
#include "ui/framework/effects/UICylinderText.h"
#include "ui/framework/effects/UIDepthEffect.h"
#include "ui/framework/effects/UIEffectMaterials.h"
#include "ui/framework/effects/UIFlippable.h"
#include "ui/framework/effects/UIGradient.h"
#include "ui/framework/effects/UIGrayscale.h"
#include "ui/framework/effects/UIImageMirror.h"
#include "ui/framework/effects/UIInnerBevel.h"
#include "ui/framework/effects/UILetterSpacing.h"
#include "ui/framework/effects/UIMaterialEffect.h"
#include "ui/framework/effects/UIOuterBevel.h"
#include "ui/framework/effects/UIOverlayTexture.h"
#include "ui/framework/effects/UISkew.h"
#include "ui/framework/effects/UITextExpand.h"
#include "ui/framework/events/PointerEventBinds.h"
#include "ui/framework/events/UINameTable.h"
#include "ui/framework/events/WidgetEventBinds.h"
#include "ui/framework/extensions/ImageExtensions.h"
#include "ui/framework/extensions/ListenerExtensions.h"
#include "ui/framework/extensions/TweenExtensions.h"
#include "ui/framework/images/LoadRawImageURL.h"
#include "ui/framework/images/UIFollowTarget.h"
#include "ui/framework/layout/FlowLayout.h"
#include "ui/framework/layout/RadialLayoutGroup.h"
#include "ui/framework/localisation/TextI18N.h"
#include "ui/framework/passthrough/PassEvent.h"
#include "ui/framework/passthrough/UIBlock.h"
#include "ui/framework/richtext/RichTextFlow.h"
#include "ui/framework/toggles/ToggleClickHandler.h"
#include "ui/framework/variables/UIVariableBind.h"
#include "ui/framework/views/GridView.h"
#include "ui/framework/views/LinearView.h"
#include "ui/framework/views/PageView.h"

namespace Halcyra {

using namespace Vell;

// The list only names the classes. Accordion and AccordionElement, for example, list their members
// in a static Describe, so a new member of theirs is added there and not here.
void RegisterUIFramework() {
  RegisterType<UIVariable>();
  RegisterType<UIVariableBind>();
  RegisterType<UIVariableTable>();
  // The pairs are not derived from the enum: a new enumerator needs its own pair, and renaming one
  // in the code leaves its string, and whatever relies on that string, as it was.
  RegisterEnum<UIVariableType>({{"Boolean", UIVariableType::Boolean},
                                {"Integer", UIVariableType::Integer},
                                {"Float", UIVariableType::Float},
                                {"String", UIVariableType::String},
                                {"Asset", UIVariableType::Asset}});

  RegisterType<UINameTable>();
  // A nested type gets an entry of its own beside the class that holds it, as do FocusKeyEvent and
  // MaterialRef further down. Naming it needs the complete outer class, so a forward declaration
  // would not do.
  RegisterType<UINameTable::BindPair>();
  RegisterType<UIEventTable>();
  RegisterType<UIEventBind>();
  RegisterType<UIEventBindPointer>();
  RegisterType<UIEventBindClick>();
  RegisterType<UIEventBindPressDown>();
  RegisterType<UIEventBindPressUp>();
  RegisterType<UIEventBindTouch>();
  RegisterType<UIEventBindWidget>();
  RegisterType<UIEventBindDropdown>();
  RegisterType<UIEventBindSlider>();
  RegisterType<UIEventBindToggle>();
  RegisterType<UIEventBindInputField>();
  RegisterType<UIEventBindInputFieldKey>();
  RegisterType<UIEventBindInputFieldKey::FocusKeyEvent>();

  RegisterType<VariableRef>();
  RegisterType<UIVariableBindBool>();
  // The strings repeat the enumerators' own spelling, Great and GreatEqual included, so a longer
  // form such as Greater would match neither.
  RegisterEnum<CompareModeEnum>({{"Less", CompareModeEnum::Less},
                                 {"LessEqual", CompareModeEnum::LessEqual},
                                 {"Equal", CompareModeEnum::Equal},
                                 {"Great", CompareModeEnum::Great},
                                 {"GreatEqual", CompareModeEnum::GreatEqual}});
  // The template argument carries the outer class, but the strings in the table are the bare names
  // And and Or.
  RegisterEnum<UIVariableBindBool::BooleanLogic>(
      {{"And", UIVariableBindBool::BooleanLogic::And}, {"Or", UIVariableBindBool::BooleanLogic::Or}});
  RegisterEnum<TransitionModeEnum>({{"Instant", TransitionModeEnum::Instant}, {"Fade", TransitionModeEnum::Fade}});
  RegisterType<UIVariableBindActive>();
  RegisterType<UIVariableBindColor>();
  RegisterType<UIVariableBindGray>();
  RegisterType<UIVariableBindImageBool>();
  RegisterType<UIVariableBindInteractable>();
  RegisterType<UIVariableBindToggle>();
  RegisterType<UIVariableBindText>();
  RegisterType<UIVariableBindImage>();
  RegisterType<UIVariableBindRawImage>();
  RegisterType<UIVariableBindRawImageURL>();
  RegisterType<UIVariableBindSlider>();
  RegisterEnum<UIVariableBindSlider::TweenType>({{"IncreaseOnly", UIVariableBindSlider::TweenType::IncreaseOnly},
                                                 {"DecreaseOnly", UIVariableBindSlider::TweenType::DecreaseOnly},
                                                 {"DoubleWay", UIVariableBindSlider::TweenType::DoubleWay}});
  // Spelled Drapdown here, unlike UIEventBindDropdown above, so a search for one spelling misses
  // the other.
  RegisterType<UIVariableBindDrapdown>();
  RegisterType<UIVariableBindAttach>();

  RegisterType<ButtonEx>();
  RegisterType<ClickSound>();
  RegisterType<ButtonTransition>();
  RegisterType<ButtonActivator>();
  RegisterType<EventTriggerListener>();
  RegisterType<ToggleFollower>();
  RegisterType<ToggleActivator>();
  RegisterType<ToggleAnimator>();
  RegisterType<ToggleColor>();
  RegisterType<ToggleInteractable>();
  RegisterType<ToggleSprite>();
  // A separate class from the ToggleSprite above; both need their entry.
  RegisterType<UIToggleSprite>();
  RegisterType<ToggleClickHandler>();

  RegisterType<LoadRawImageURL>();
  RegisterType<TextI18N>();
  RegisterType<UIFollowTarget>();

  RegisterEnum<ColorModeEnum>(
      {{"Blend", ColorModeEnum::Blend}, {"Additive", ColorModeEnum::Additive}, {"Screen", ColorModeEnum::Screen}});
  RegisterType<UIEffectMaterialKey>();
  RegisterType<UIEffectMaterials>();
  RegisterType<UIEffectMaterials::MaterialRef>();
  RegisterType<UIMaterialEffect>();
  RegisterType<UIBlur>();
  RegisterType<UIGrayscale>();
  RegisterType<UIInnerBevel>();
  RegisterType<UIOverlayTexture>();

  RegisterType<UIGradient>();
  RegisterType<UIDepthEffect>();
  RegisterType<UIOuterBevel>();
  RegisterType<UICurvedText>();
  RegisterType<UICylinderText>();
  RegisterType<UISkew>();
  RegisterType<UILetterSpacing>();
  RegisterType<UITextExpand>();
  RegisterType<UIImageMirror>();
  RegisterType<UIFlippable>();

  RegisterType<FlowLayout>();
  RegisterEnum<FlowLayout::RowAnchor>({{"Upper", FlowLayout::RowAnchor::Upper},
                                       {"Middle", FlowLayout::RowAnchor::Middle},
                                       {"Lower", FlowLayout::RowAnchor::Lower}});
  RegisterType<FlowLayoutGroup>();
  RegisterType<RadialLayoutGroup>();
  RegisterType<RichTextFlow>();
  RegisterType<RichTextGroup>();

  RegisterType<PassEvent>();
  RegisterType<PassPointerClickEvent>();
  RegisterType<PassPointerDownEvent>();
  RegisterType<PassPointerUpEvent>();
  RegisterType<UIBlock>();
  RegisterType<UIBlockPolygon>();

  RegisterType<CircleImage>();
  RegisterType<CircleRawImage>();
  RegisterType<RadarChart>();
  RegisterType<RadarChartLine>();
  RegisterType<RadarChartPolygon>();
  // The one enum here that goes through RegisterOpenEnum. AccordionElement::OnValueChange likewise
  // allows for a value that is neither of these two, and then leaves the panel as it is.
  RegisterOpenEnum<Accordion::Transition>(
      {{"Instant", Accordion::Transition::Instant}, {"Tween", Accordion::Transition::Tween}});
  RegisterType<Accordion>();
  RegisterType<AccordionElement>();

  RegisterType<CellData>();
  RegisterType<ListView>();
  RegisterType<GridView>();
  RegisterType<LinearView>();
  RegisterType<PageView>();

  // These hand over to functions from the extension headers, so what they add is changed there and
  // not in this list.
  RegisterListenerExtensions();
  RegisterTweenExtensions();
  RegisterImageExtensions();
}

// The delegates are given as text, which the compiler cannot check: renaming one in C++ still
// compiles and leaves the old name here. Together the two loops and the last call add eight names.
void AddUIFrameworkCallbackConstructors(Qelua::LuaState& state) {
  for (const char* name : {"GetCellDelegate", "CellCountDelegate", "GetCellSizeDelegate", "RecycleCellDelegate"}) {
    // One side of the + must be a std::string, since two character pointers cannot be added. The
    // first round gives "ListView.GetCellDelegate", without the Halcyra prefix that the names
    // below carry.
    state.AddCallbackConstructor(std::string("ListView.") + name);
  }
  for (const char* name : {"PointerEventDelegate", "BaseEventDelegate", "AxisEventDelegate"}) {
    state.AddCallbackConstructor(std::string("Halcyra.EventTriggerListener.") + name);
  }
  // EventTriggerListener has a PointerEventDelegate too; the class in the name keeps the two
  // apart.
  state.AddCallbackConstructor("Halcyra.ToggleClickHandler.PointerEventDelegate");
}

}  // namespace Halcyra
