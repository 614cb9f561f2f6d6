#pragma once

#include <string>

#include "engine/bundles/AssetBundleManifest.h"

/// What the assets add to the engine's bundle manifest. Scripts call these as members of the manifest.
namespace Halcyra::AssetBundleManifestExtension {

/// A short hexadecimal text that changes with any bundle's hash, and with the order of the manifest's lists.
std::string CalculateVersion(const Vell::AssetBundleManifest& manifest);

/// Gives scripts these functions as members.
void Register();

}  // namespace Halcyra::AssetBundleManifestExtension
