#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Value.h"

namespace Vell {
class GameObject;
class Texture2D;
}  // namespace Vell

namespace Halcyra {

/// Small services for the scripts that have no other home. Its script face also holds the requests of `WebCalls`
/// and the captures of `Screenshots`, and higher modules add the camera reset and the sound-handle queries.
class UtilVx {
 public:
  static void Describe(Vell::TypeBuilder<UtilVx>& type);

  /// Keeps a value under a key for the whole process, across restarts. A Lua table or function lasts only as long as
  /// its state.
  static void CacheData(const std::string& key, Vell::Value value);
  /// Forgets the value kept under the key; nothing when none is.
  static void DelCacheData(const std::string& key);
  /// Nil when nothing is kept under the key.
  static Vell::Value GetCacheData(const std::string& key);

  /// Lines less severe than that kind are dropped from the engine log.
  static void SetFilterLogType(Vell::LogKind type);

  /// Deletes the file when there is one.
  static void DeleteFile(const std::string& path);
  /// 1 when there is no such file, 2 when it holds more than `length` bytes, otherwise 0.
  static int IsFileInfoLimit(const std::string& path, int length);
  /// The size in whole kilobytes (1024 bytes), or -1 when there is no such file.
  static int GetFileInfoLength(const std::string& path);

  /// The names from the scene's root down to the object, joined by "/"; empty for none.
  static std::string GetGameObjectFullPath(const Vell::GameObject* gameObject);

  /// A texture of the PNG or JPEG picture in Base64, with or without a "data:" prefix; it takes the picture's size.
  /// Null, with "Base64StringToTexture Fail" logged, when the text or the picture is broken.
  static Vell::Ref<Vell::Texture2D> Base64StringToTexture(const std::string& base64, int width, int height);

  /// Runs the action and gives the milliseconds that it took, logging them with the label when there are at least
  /// `log_time` whole ones.
  static float WatchFunRunTime(const Vell::Action& action, float log_time, const std::string& label);

  /// (source.x, y, source.y): a point of the ground plane at that height.
  static Vell::Vector3 AddY(Vell::Vector2 source, float y) { return {source.x, y, source.y}; }
};

}  // namespace Halcyra
