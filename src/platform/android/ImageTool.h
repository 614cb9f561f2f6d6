#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The device's photo library: the permission to use it, and adding a picture to it. One request is answered at a
/// time: a new one replaces the callback of an earlier one still waiting, and each callback runs at most once, on the
/// main thread. Main thread only.
class ImageTool {
 public:
  static void Describe(Vell::TypeBuilder<ImageTool>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.ImageTool";
  static constexpr const char* ListenerInterface = "com.halcyra.android.CallBack";

  /// Whether the game already may use the photos; the JSON is the Java side's detail.
  using Answer = Vell::Callback<void(bool status, const std::string& json)>;

  /// Whether the game may use the photo library now, without asking.
  static bool IsPhotoPurview();
  /// Asks the player for the photo library; `callBack` hears whether it was granted.
  static void RequestPhotoPurview(Answer callBack);
  /// Copies the picture at that path into the library.
  static void AddToPhoto(const std::string& filePath, Answer callBack);
};

}  // namespace Halcyra
