#include "platform/android/ImagePicker.h"

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"
#include "platform/android/SdkScheduler.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A path as the listener hears it: a text, or an object that names it through "toString". Null stays absent.
std::optional<std::string> PathOf(const JavaValue& value) {
  if (const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value)) {
    if (!*object) return std::nullopt;
    return (*object)->Call<JavaText>("toString");
  }
  if (const auto* text = std::get_if<JavaText>(&value)) return *text;
  throw JavaError("java.lang.IllegalArgumentException: onPick takes two Strings or two Objects");
}

/// A listener for one pick. It hands the two values on as they come; objects are read on the main thread, where every
/// call into Java is made.
std::shared_ptr<JavaProxy> PickListener(ImagePicker::PickComplete complete) {
  return std::make_shared<JavaProxy>(
      ImagePicker::ListenerInterface, [complete = std::move(complete)](std::string_view method, const JavaArgs& args) {
        if (method != "onPick" || args.Count() != 2) {
          throw JavaError("java.lang.AbstractMethodError: {}.{}", ImagePicker::ListenerInterface, method);
        }
        SdkScheduler::PostTask([complete, picked = args.Values()[0], scaled = args.Values()[1]] {
          complete(PathOf(picked), PathOf(scaled));
        });
        return JavaValue();
      });
}

}  // namespace

void ImagePicker::PickFromCamera(int32_t pickSize, int32_t scaleSize, PickComplete complete) {
  BridgeClass<ImagePicker>().CallStatic("pickFromCamera", pickSize, scaleSize, PickListener(std::move(complete)));
}

void ImagePicker::PickFromPhoto(int32_t pickSize, int32_t scaleSize, PickComplete complete) {
  BridgeClass<ImagePicker>().CallStatic("pickFromPhoto", pickSize, scaleSize, PickListener(std::move(complete)));
}

void ImagePicker::Describe(TypeBuilder<ImagePicker>& type) {
  type.Static("PickFromCamera", &PickFromCamera).Static("PickFromPhoto", &PickFromPhoto);
}

}  // namespace Halcyra
