#pragma once

#include <string>

namespace Vell {

template <class T>
class TypeBuilder;

/// The system's clipboard. Without a window it is one of the process's own.
class Clipboard {
 public:
  static void Describe(TypeBuilder<Clipboard>& type);

  /// The text on the clipboard; empty when it holds none, or something that is not text.
  static std::string Text();
  static void SetText(const std::string& text);
};

}  // namespace Vell
