#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Vell {

/// Hands a file or a folder to the application that the system chooses for it, without a shell.
class FileOpener {
 public:
  /// Takes the path and answers whether some application took it.
  using Opener = Callback<bool(const std::string& path)>;

  /// False when nothing is at the path, when the run shows nothing (headless), or when no application takes it.
  static bool Open(const std::string& path);
  /// Takes the place of the system's opener, for a port or a test, until the engine ends; none restores it.
  static void Replace(Opener opener);
};

}  // namespace Vell
