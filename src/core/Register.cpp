#include "core/Register.h"

#include "core/constraints/FollowConstraint.h"
#include "core/constraints/LookAtConstraint.h"
#include "core/events/ListenTrigger.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/layers/GameLayers.h"
#include "core/localisation/I18N.h"
#include "core/localisation/Translatable.h"
#include "core/scheduler/Scheduler.h"
#include "core/scheduler/Signal.h"
#include "engine/application/Engine.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void RegisterCore() {
  // Members that are added to the engine's classes must be added once only.
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  RegisterEngine();

  GameObjectExtensions::Register();
  RectTransformExtensions::Register();
  TransformExtensions::Register();

  RegisterType<FollowConstraint>();
  RegisterType<GameLayers>();
  RegisterType<I18N>();
  RegisterType<Listener>([](TypeBuilder<Listener>& type) { type.Unnamed(); });
  RegisterType<ListenTrigger>();
  RegisterType<LookAtConstraint>();
  RegisterType<Scheduler>();
  RegisterType<SignalHandle>();
  RegisterType<Translatable>();
}

}  // namespace Halcyra
