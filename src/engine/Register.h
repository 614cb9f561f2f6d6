#pragma once

namespace Vell {

// Each folder registers its own classes; `RegisterEngine` calls them all.
void RegisterAnimation();
void RegisterApplication();
void RegisterAudio();
void RegisterGraphics();
void RegisterBundles();
void RegisterGui();
void RegisterInput();
void RegisterModels();
void RegisterObject();
void RegisterParticles();
void RegisterPhysics();
void RegisterRender();
void RegisterSequence();
void RegisterTasks();
void RegisterVideo();
void RegisterWeb();
void RegisterTween();
void RegisterText();
void RegisterUI();
void RegisterWindow();

}  // namespace Vell
