/*
 * Packs source files from a throwaway folder into bundles, and can load the manifest of the
 * result, stepping until that ends.
 */
#include "support/assets/AssetTest.h"

#include "assets/Register.h"
#include "core/Register.h"
#include "core/scheduler/Scheduler.h"
#include "pack/Packer.h"

namespace Testing {

using namespace Halcyra;

AssetTest::AssetTest() {
  RegisterCore();
  RegisterAssets();
  Scheduler::Instance();
}

void AssetTest::Pack(const Sources& files, const std::string& output) {
  const TempFolder source;
  // Written first, so that a start-up script among the files replaces this empty one.
  source.Write("lua/lib/startup.lua", "");
  for (const auto& [path, bytes] : files) source.Write(path, bytes);
  Pack::PackGame(source.Path(), folder.Path(output));
}

void AssetTest::InstallGame(const Sources& files) {
  Pack(files);
  Finish(AssetManager::LoadLocalManifest(Vell::AssetBundleManifest::BundleName));
}

}  // namespace Testing
