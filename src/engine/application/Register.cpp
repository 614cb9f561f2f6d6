/*
 * Registers this module's classes and its free enumerations by name with the reflection system. An
 * enumeration nested in a class, such as `Preferences::Keep`, is registered by that class's
 * `Describe` instead.
 */
#include "engine/Register.h"

#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "engine/application/SystemInfo.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void RegisterApplication() {
  RegisterType<Application>();
  RegisterType<Preferences>();
  RegisterType<Settings>();
  RegisterType<SystemInfo>();
  RegisterType<Time>();
  // These names are apart from the lower-case ones that `ReadEdition` accepts in the settings
  // file.
  RegisterEnum<Edition>({{"Android", Edition::Android}, {"Windows", Edition::Windows}});
  RegisterEnum<LogKind>({{"Error", LogKind::Error},
                         {"Assert", LogKind::Assert},
                         {"Warning", LogKind::Warning},
                         {"Info", LogKind::Info},
                         // The name that game scripts use for plain lines.
                         {"Log", LogKind::Info},
                         {"Exception", LogKind::Exception}});
}

}  // namespace Vell
