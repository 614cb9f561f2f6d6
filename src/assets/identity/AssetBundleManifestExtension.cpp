/*
 * Folds the hashes of a manifest's bundles into one 32-bit number and gives scripts its
 * hexadecimal text.
 */
#include "assets/identity/AssetBundleManifestExtension.h"

#include <array>
#include <bit>

#include <fmt/core.h>

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra::AssetBundleManifestExtension {

using namespace Vell;

std::string CalculateVersion(const AssetBundleManifest& manifest) {
  uint32_t version = 397;
  for (const std::vector<std::string>& names : {manifest.AllBundles(), manifest.VariantBundles()}) {
    for (const std::string& name : names) {
      // Makes the order of bundles count; unsigned overflow just wraps.
      version *= 397;
      for (const uint32_t word : std::bit_cast<std::array<uint32_t, 4>>(manifest.BundleHash(name).bytes))
        version ^= word;
    }
  }
  // At least four digits, at most eight.
  return fmt::format("{:04X}", version);
}

void Register() { TypeBuilder<AssetBundleManifest>().Method("CalculateVersion", &CalculateVersion); }

}  // namespace Halcyra::AssetBundleManifestExtension
