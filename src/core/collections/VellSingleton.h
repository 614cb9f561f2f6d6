#pragma once

#include "engine/base/Singleton.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// The base of a plain class with one lazily made instance, which a restart does not replace.
using Vell::Singleton;

/// The base of a component with one instance, on a persistent object named after its class.
template <class T>
class VellSingleton : public Vell::Behaviour {
 public:
  /// Makes the object when there is none, or when the last one was destroyed.
  static T& Instance() {
    if (!Slot()) {
      const auto object = Vell::Create<Vell::GameObject>(std::string(Vell::TypeOf<T>().Name()));
      object->DontDestroyOnLoad();
      // Stored before `OnCreate`, which may itself ask for the instance.
      object->template AddComponent<T>([](T& component) { Slot() = component; });
    }
    return *Slot();
  }

  static bool InstanceExisted() { return static_cast<bool>(Slot()); }

  void OnApplicationQuit() override {
    if (Slot()) Vell::DestroyImmediate(Slot()->GetGameObject());
  }

 private:
  static Vell::Ref<T>& Slot() { return Singleton<Vell::Ref<T>>::Instance(); }
};

}  // namespace Halcyra
