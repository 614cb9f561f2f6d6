#include "engine/Register.h"

#include "engine/application/Engine.h"

namespace Vell {

void RegisterEngine() {
  RegisterObject();
  RegisterTasks();
  RegisterGui();
  RegisterVideo();
  RegisterAudio();
  RegisterPhysics();
  RegisterTween();
  RegisterAnimation();
  RegisterModels();
  RegisterParticles();
  RegisterSequence();
  RegisterInput();
  RegisterApplication();
  RegisterWindow();
  RegisterGraphics();
  RegisterBundles();
  RegisterWeb();
  RegisterRender();
  RegisterText();
  RegisterUI();
}

}  // namespace Vell
