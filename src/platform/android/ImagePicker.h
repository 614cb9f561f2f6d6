#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Callback.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Takes a photo with the camera or picks one from the device's photos. The Java side writes the picture, and a copy
/// scaled down, to files; `complete` receives both paths on the main thread, each nil when the Java side gave none
/// (the player cancelled). Main thread only.
class ImagePicker {
 public:
  static void Describe(Vell::TypeBuilder<ImagePicker>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.ImagePicker";
  static constexpr const char* ListenerInterface = "com.halcyra.android.ImagePickListener";

  using PickComplete =
      Vell::Callback<void(const std::optional<std::string>& pickedPath, const std::optional<std::string>& scaledPath)>;

  /// `pickSize` bounds the picture and `scaleSize` its scaled copy, in pixels.
  static void PickFromCamera(int32_t pickSize, int32_t scaleSize, PickComplete complete);
  /// The same for a picture that the player picks from the device's photos.
  static void PickFromPhoto(int32_t pickSize, int32_t scaleSize, PickComplete complete);
};

}  // namespace Halcyra
