#include "engine/Register.h"

#include "engine/application/Engine.h"

namespace Vell {

void RegisterEngine() {
  RegisterObject();
  RegisterTasks();
  RegisterTween();
  RegisterInput();
  RegisterApplication();
  RegisterWindow();
  RegisterGraphics();
  RegisterBundles();
  RegisterWeb();
  RegisterRender();
}

}  // namespace Vell
