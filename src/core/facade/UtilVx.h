#pragma once

#include <string>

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
};

}  // namespace Halcyra
