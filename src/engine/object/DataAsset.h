#pragma once

#include "engine/object/Object.h"

namespace Vell {

/// An asset that is nothing but its stored fields: a profile, a table, a list of settings.
class DataAsset : public Object {
 public:
  static void Describe(TypeBuilder<DataAsset>& type);

  /// Makes one at run time and enables it. One that is loaded or cloned is enabled once its fields are set.
  template <class T>
  static Ref<T> CreateInstance() {
    Ref<T> asset = Create<T>();
    static_cast<DataAsset&>(*asset).Enable();
    return asset;
  }
  /// The same for a class named at run time, which must derive from `DataAsset`.
  static Ref<DataAsset> CreateInstance(const Type& type);

  void OnLoaded() override { Enable(); }

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  void Dispose() override;

 private:
  void Enable();

  bool enabled = false;
};

}  // namespace Vell
