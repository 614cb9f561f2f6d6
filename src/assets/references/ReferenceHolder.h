#pragma once

#include <memory>

#include "assets/references/AssetReference.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Keeps a reference for as long as its object exists, whether or not that was ever active.
template <class Reference>
class ReferenceHolder : public Vell::Behaviour {
 public:
  void SetReference(std::shared_ptr<Reference> value) { reference = std::move(value); }

 private:
  void Dispose() override {
    Behaviour::Dispose();
    reference.reset();
  }

  std::shared_ptr<Reference> reference;
};

/// On an image that shows a pooled sprite.
class SpriteReferenceHolder final : public ReferenceHolder<SpriteReference> {
 public:
  void SetSpriteReference(std::shared_ptr<SpriteReference> value) { SetReference(std::move(value)); }
};

/// On an instance of a pooled template.
class PrefabReferenceHolder final : public ReferenceHolder<PrefabReference> {
 public:
  void SetPrefabReference(std::shared_ptr<PrefabReference> value) { SetReference(std::move(value)); }
};

/// A mark that templates may carry. It does nothing.
class NestedPrefab final : public Vell::Behaviour {};

}  // namespace Halcyra
