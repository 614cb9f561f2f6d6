#pragma once

namespace Vell {

// Each folder registers its own classes; `RegisterEngine` calls them all.
void RegisterApplication();
void RegisterGraphics();
void RegisterBundles();
void RegisterInput();
void RegisterObject();
void RegisterRender();
void RegisterTasks();
void RegisterWeb();
void RegisterTween();
void RegisterWindow();

}  // namespace Vell
