#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// What sets one pool of assets apart from the others. In the texts {0} is the asset's identity.
struct AssetKind {
  /// The limits of a kind whose loads queue up, and whose sweep runs once a second of game time.
  struct Throttle {
    int maxLoadingCount;
    int unloadsPerSweep;
    /// A name that ends in none of them gains the first.
    std::vector<std::string_view> suffixes;
    /// {1} is the count.
    std::string_view negativeCount;
    /// Logged with the count after it, should more queued loads end than began.
    std::string_view negativeLoading;
  };

  /// Its loggers are named after it: "Sprite" gives "SpritePool" and "SpriteCache".
  std::string_view name;
  const Vell::Type& type;
  /// The bundle is asked for an asset of any class, which is destroyed before the bundle is given back.
  bool unloadsByItself = false;
  float releaseAfterFree = 30;  ///< Seconds.
  std::string_view notOfType;
  std::string_view loadedTwice;
  std::string_view freeOfNull;
  std::string_view retainOfNull = {};
  std::optional<Throttle> throttle = {};
};

}  // namespace Halcyra
