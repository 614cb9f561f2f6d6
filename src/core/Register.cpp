/*
 * Makes the core's classes known to the reflection layer, through which scripts reach them. One
 * call to RegisterCore runs the stages in order: the engine's own types, the extensions that add
 * members to them, then the core's types. The member lists are not kept here; classes such as
 * EventDispatcher and LuaConsole supply theirs in a static Describe.
 */
#include "core/Register.h"

#include "core/constraints/FollowConstraint.h"
#include "core/constraints/LookAtConstraint.h"
#include "core/diagnostics/LuaConsole.h"
#include "core/diagnostics/LuaFileWatcher.h"
#include "core/diagnostics/QeluaProfile.h"
#include "core/events/EventDispatcher.h"
#include "core/events/ListenTrigger.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/facade/ApplicationBrightness.h"
#include "core/facade/Digests.h"
#include "core/facade/UtilVx.h"
#include "core/facade/WebCalls.h"
#include "core/layers/GameLayers.h"
#include "core/localisation/I18N.h"
#include "core/localisation/Translatable.h"
#include "core/logging/LogItem.h"
#include "core/packaged/EncryptMgr.h"
#include "core/packaged/StreamingAssets.h"
#include "core/scheduler/Scheduler.h"
#include "core/scheduler/Signal.h"
#include "core/scripts/QeluaReRegister.h"
#include "core/startup/GameRoot.h"
#include "core/text/StringUtil.h"
#include "engine/application/Engine.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void RegisterCore() {
  // Members that are added to the engine's classes must be added once only.
  static bool registered = false;
  // std::exchange sets the flag and answers its old value: the first call sees false and goes on,
  // later ones see true and return. As the flag is set before the work, a nested call returns too.
  if (std::exchange(registered, true)) return;
  // Must precede the extensions below, which add to the engine's classes.
  RegisterEngine();

  GameObjectExtensions::Register();
  RectTransformExtensions::Register();
  TransformExtensions::Register();
  QeluaReRegister::Register();
  WebRequestExteions::Register();

  RegisterType<ApplicationBrightness>();
  RegisterType<EncryptMgr>();
  RegisterType<EventDispatcher>();
  RegisterType<FollowConstraint>();
  RegisterType<GameLayers>();
  RegisterType<I18N>();
  RegisterType<GameRoot>();
  RegisterType<ListenTrigger>();
  RegisterType<Listener>([](TypeBuilder<Listener>& type) { type.Unnamed(); });
  // Pairs each name with its enumerator by hand, so a new LogSeverity value has no name in this
  // table until it is added.
  RegisterOpenEnum<LogSeverity>({{"Debug", LogSeverity::Debug},
                                 {"Info", LogSeverity::Info},
                                 {"Warning", LogSeverity::Warning},
                                 {"Error", LogSeverity::Error}});
  RegisterType<LogItem>();
  RegisterType<LookAtConstraint>();
  RegisterType<LuaConsole>();
  RegisterType<MD5>();
  RegisterType<MD52>();
  // LuaFileWatcher has no Describe of its own, so its description is passed in here.
  RegisterType<LuaFileWatcher>([](TypeBuilder<LuaFileWatcher>& type) { type.Unnamed(); });
  RegisterType<QeluaProfile>();
  RegisterType<Scheduler>();
  RegisterType<SignalHandle>();
  RegisterType<Translatable>();
  RegisterType<StreamingAssets>();
  RegisterType<StringUtil>();
  RegisterType<UtilVx>();
}

}  // namespace Halcyra
