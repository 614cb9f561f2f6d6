#include "ui/framework/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/events/PointerEventBinds.h"
#include "ui/framework/events/UINameTable.h"
#include "ui/framework/events/WidgetEventBinds.h"
#include "ui/framework/variables/UIVariableBind.h"

namespace Halcyra {

using namespace Vell;

void RegisterUIFramework() {
  RegisterType<UIVariable>();
  RegisterType<UIVariableBind>();
  RegisterType<UIVariableTable>();
  RegisterEnum<UIVariableType>({{"Boolean", UIVariableType::Boolean},
                                {"Integer", UIVariableType::Integer},
                                {"Float", UIVariableType::Float},
                                {"String", UIVariableType::String},
                                {"Asset", UIVariableType::Asset}});

  RegisterType<UINameTable>();
  RegisterType<UINameTable::BindPair>();
  RegisterType<UIEventTable>();
  RegisterType<UIEventBind>();
  RegisterType<UIEventBindPointer>();
  RegisterType<UIEventBindClick>();
  RegisterType<UIEventBindPressDown>();
  RegisterType<UIEventBindPressUp>();
  RegisterType<UIEventBindTouch>();
  RegisterType<UIEventBindDropdown>();
  RegisterType<UIEventBindSlider>();
  RegisterType<UIEventBindToggle>();
  RegisterType<UIEventBindInputField>();
  RegisterType<UIEventBindInputFieldKey>();
  RegisterType<UIEventBindInputFieldKey::FocusKeyEvent>();
}

}  // namespace Halcyra
