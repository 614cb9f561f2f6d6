#include "app/Modules.h"

#include "actors/Register.h"
#include "assets/Register.h"
#include "core/Register.h"
#include "devtools/Register.h"
#include "environment/Register.h"
#include "net/Register.h"
#include "platform/Register.h"
#include "scene/Register.h"
#include "ui/framework/Register.h"
#include "ui/game/Register.h"

namespace Halcyra {

void RegisterClient() {
  RegisterCore();
  RegisterAssets();
  RegisterNet();
  RegisterUIFramework();
  RegisterPlatform();
  RegisterScene();
  RegisterEnvironment();
  RegisterActors();
  RegisterUIGame();
  RegisterDevtools();
}

}  // namespace Halcyra
