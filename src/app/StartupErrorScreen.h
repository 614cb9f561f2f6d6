#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Fills the window with why the game could not start, the traceback included, until the window is closed: a game
/// that fails in a window shows its error where its programmer looks.
class StartupErrorScreen final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<StartupErrorScreen>& type);

  /// The heading above the error.
  static constexpr const char* Heading = "The game could not start";

  void SetText(std::string value) { text = std::move(value); }
  const std::string& Text() const { return text; }

 private:
  void OnGUI() override;

  std::string text;  ///< The error shown below the heading, its traceback included.
};

}  // namespace Halcyra
