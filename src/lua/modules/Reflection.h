#pragma once

namespace Qelua {

class Runtime;

/// Adds the table `Qelua`, through which scripts reach any described class and ask about instances.
void OpenReflection(Runtime& runtime);

}  // namespace Qelua
