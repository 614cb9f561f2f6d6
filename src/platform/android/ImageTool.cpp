#include "platform/android/ImageTool.h"

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"
#include "platform/android/SdkScheduler.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Its "onCallback" posts a task that takes the waiting callback, so that a second answer finds none.
JavaValue OnCallback(std::string_view method, const JavaArgs& args);

struct ImageToolState : Singleton<ImageToolState> {
  ImageTool::Answer waiting;
  const std::shared_ptr<JavaProxy> listener = std::make_shared<JavaProxy>(ImageTool::ListenerInterface, &OnCallback);
};

JavaValue OnCallback(std::string_view method, const JavaArgs& args) {
  if (method != "onCallback")
    throw JavaError("java.lang.AbstractMethodError: {}.{}", ImageTool::ListenerInterface, method);
  SdkScheduler::PostTask(
      [status = args.Get<bool>(0), json = args.Text(1)] { ImageToolState::Instance().waiting.Take()(status, json); });
  return {};
}

}  // namespace

bool ImageTool::IsPhotoPurview() { return BridgeClass<ImageTool>().CallStatic<bool>("isPhotoPurview"); }

void ImageTool::RequestPhotoPurview(Answer callBack) {
  ImageToolState& state = ImageToolState::Instance();
  state.waiting = std::move(callBack);
  BridgeClass<ImageTool>().CallStatic("requestPhotoPurview", state.listener);
}

void ImageTool::AddToPhoto(const std::string& filePath, Answer callBack) {
  ImageToolState& state = ImageToolState::Instance();
  state.waiting = std::move(callBack);
  BridgeClass<ImageTool>().CallStatic("addToPhoto", filePath, state.listener);
}

void ImageTool::Describe(TypeBuilder<ImageTool>& type) {
  type.Static("IsPhotoPurview", &IsPhotoPurview)
      .Static("RequestPhotoPurview", &RequestPhotoPurview)
      .Static("AddToPhoto", &AddToPhoto);
}

}  // namespace Halcyra
