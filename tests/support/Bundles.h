#pragma once

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleArchive.h"

namespace Testing {

/// Loads a bundle of the given files, by path.
inline Vell::Ref<Vell::AssetBundle> LoadBundle(const Vell::BundleArchive::Contents& files) {
  return Vell::AssetBundle::LoadFromMemory(Vell::BundleArchive::Pack(files));
}

}  // namespace Testing
