#pragma once

namespace Vell {

// Each folder registers its own classes; `RegisterEngine` calls them all.
void RegisterApplication();
void RegisterAudio();
void RegisterGraphics();
void RegisterBundles();
void RegisterInput();
void RegisterObject();
void RegisterPhysics();
void RegisterRender();
void RegisterTasks();
void RegisterVideo();
void RegisterWeb();
void RegisterTween();
void RegisterWindow();

}  // namespace Vell
