#include "engine/Register.h"

#include "engine/application/Engine.h"

namespace Vell {

void RegisterEngine() {
  RegisterObject();
  RegisterTasks();
  RegisterApplication();
  RegisterWindow();
  RegisterGraphics();
  RegisterBundles();
}

}  // namespace Vell
