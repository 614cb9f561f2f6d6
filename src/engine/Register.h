#pragma once

namespace Vell {

// Each folder registers its own classes; `RegisterEngine` calls them all.
void RegisterApplication();
void RegisterObject();
void RegisterTasks();

}  // namespace Vell
