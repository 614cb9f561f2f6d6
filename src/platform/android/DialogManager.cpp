#include "platform/android/DialogManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"
#include "platform/android/SdkScheduler.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A listener for one button: its "onPick" posts the button's callback to the main thread.
std::shared_ptr<JavaProxy> ButtonListener(Action callback) {
  return std::make_shared<JavaProxy>(
      DialogManager::ListenerInterface, [callback = std::move(callback)](std::string_view method, const JavaArgs&) {
        if (method != "onPick")
          throw JavaError("java.lang.AbstractMethodError: {}.{}", DialogManager::ListenerInterface, method);
        SdkScheduler::PostTask(callback);
        return JavaValue();
      });
}

}  // namespace

void DialogManager::ShowMessage(const std::string& title, const std::string& message, const std::string& buttonLabel,
                                Action buttonListener) {
  BridgeClass<DialogManager>().CallStatic("showMessage", title, message, buttonLabel,
                                          ButtonListener(std::move(buttonListener)));
}

void DialogManager::ShowConfirm(const std::string& title, const std::string& message, const std::string& confirmLabel,
                                Action confirmListener, const std::string& cancelLabel, Action cancelListener) {
  BridgeClass<DialogManager>().CallStatic("showConfirm", title, message, confirmLabel,
                                          ButtonListener(std::move(confirmListener)), cancelLabel,
                                          ButtonListener(std::move(cancelListener)));
}

void DialogManager::Describe(TypeBuilder<DialogManager>& type) {
  type.Static("ShowMessage", &ShowMessage).Static("ShowConfirm", &ShowConfirm);
}

}  // namespace Halcyra
