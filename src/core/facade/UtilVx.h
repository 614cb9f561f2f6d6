#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/reflect/Value.h"

namespace Halcyra {

/// Small services for the scripts that have no other home.
class UtilVx {
 public:
  static void Describe(Vell::TypeBuilder<UtilVx>& type);

  /// Keeps a value under a key, across restarts. A Lua table or function lasts only as long as its state.
  static void CacheData(const std::string& key, Vell::Value value);
  static void DelCacheData(const std::string& key);
  /// Nil when nothing is kept under the key.
  static Vell::Value GetCacheData(const std::string& key);

  /// Called with true and the body text, or with false and why not.
  using RequestComplete = Vell::Callback<void(bool succ, std::string text)>;
  /// An HTTP GET that completes in a later frame. An answer with an error status fails. It runs on through a restart.
  static void RequestGet(std::string url, RequestComplete complete);
};

}  // namespace Halcyra
