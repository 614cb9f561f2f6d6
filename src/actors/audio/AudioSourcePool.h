#pragma once

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {
class AudioSource;
class Transform;
}  // namespace Vell

namespace Halcyra {

/// Reuses audio sources: each sits on an object of its own, under one root while in use and under another while free.
/// It only grows, and never destroys a source.
class AudioSourcePool {
 public:
  static void Describe(Vell::TypeBuilder<AudioSourcePool>& type);

  /// Either root may be none: the objects then stand at the top of the scene.
  AudioSourcePool(Vell::Ref<Vell::Transform> usingRoot, Vell::Ref<Vell::Transform> cacheRoot);

  /// A free source, or a new one, on an active object of that name under the root for sources in use.
  Vell::AudioSource& Allocate(const std::string& name);
  /// Takes a source back, clipless and inactive, as "Free Audio Source". A destroyed one is forgotten.
  void Free(const Vell::Ref<Vell::AudioSource>& source);

  /// Free sources waiting for reuse.
  int FreeCount() const { return static_cast<int>(cache.size()); }

 private:
  Vell::Ref<Vell::Transform> usingRoot;
  Vell::Ref<Vell::Transform> cacheRoot;
  std::vector<Vell::Ref<Vell::AudioSource>> cache;  ///< A stack: the last freed goes first.
};

}  // namespace Halcyra
