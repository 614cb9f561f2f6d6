#pragma once

namespace Vell {

/// Has `end` called when the engine ends, after the objects have gone and before all that was registered earlier.
void AtEngineEnd(void (*end)());

/// Runs what `AtEngineEnd` registered, including what is registered meanwhile.
void EndSingletons();

/// The one lazily made instance of a class; it ends with the engine. For the main thread only.
/// Derive from it (`class Pool : public Singleton<Pool>`), or keep class-level state in `Singleton<State>::Instance()`.
template <class T>
class Singleton {
 public:
  /// The one instance, made on first use.
  static T& Instance() {
    if (!instance) {
      instance = new T();
      AtEngineEnd(&End);
    }
    return *instance;
  }

  /// The instance when it has been made, else null.
  static T* Existing() { return instance; }

 private:
  static void End() {
    delete instance;
    instance = nullptr;
  }

  static inline T* instance = nullptr;
};

}  // namespace Vell
