#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The device's own message and confirm dialogs. They do not hold the game: each button's callback runs on the main
/// thread, at the update after the player pressed it. Main thread only.
class DialogManager {
 public:
  static void Describe(Vell::TypeBuilder<DialogManager>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.DialogManager";
  static constexpr const char* ListenerInterface = "com.halcyra.android.DialogListener";

  /// Shows a message with one button of that label; `buttonListener` runs when it is pressed.
  static void ShowMessage(const std::string& title, const std::string& message, const std::string& buttonLabel,
                          Vell::Action buttonListener);
  /// Shows a question with a confirm and a cancel button of those labels; the pressed button's listener runs.
  static void ShowConfirm(const std::string& title, const std::string& message, const std::string& confirmLabel,
                          Vell::Action confirmListener, const std::string& cancelLabel, Vell::Action cancelListener);
};

}  // namespace Halcyra
