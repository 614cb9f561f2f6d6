// A bundle's bytes, as a download or the cache hands them over: the archive is opened, and each of its assets and
// files is loaded through the importers of every module. A bad bundle, or a bad file in it, gives a logged error and
// no asset; nothing crashes and nothing is left behind once the bundle is unloaded.
#include "app/Modules.h"
#include "engine/application/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleArchive.h"
#include "fuzz/Fuzz.h"

using namespace Vell;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Fuzz::StartEngine();
  RegisterEngine();
  Halcyra::RegisterClient();
  return 0;
}

std::vector<std::string> Fuzz::Seeds() {
  // Bundles packed from the sample's small folders, as the packer would pack them.
  std::vector<std::string> seeds;
  for (const std::string_view folder :
       {"sample/game/ui", "sample/game/actors", "sample/game/i18n", "content/prefabs"}) {
    BundleArchive::Contents files;
    for (const auto& path : SourceFiles(folder, "")) {
      if (path.extension() != ".glb" && path.extension() != ".ogg" && path.extension() != ".wav") {
        files.emplace(path.lexically_relative(std::filesystem::path(HALCYRA_SOURCE_DIR) / folder).string(),
                      Vell::Files::Read(path));
      }
    }
    if (!files.empty()) seeds.push_back(BundleArchive::Pack(files));
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(std::string(reinterpret_cast<const char*>(data), size));
  if (bundle) {
    for (const std::string& name : bundle->AssetNames()) {
      bundle->LoadAsset(name, TypeOf<Object>());
      try {
        bundle->ReadFile(name);
      } catch (const Error&) {
        // A corrupt entry is refused by its reader; the asset above was refused with a logged error.
      }
    }
    bundle->Unload(true);
  }
  UnloadUnusedAssets();
  Fuzz::StepEngine();
  return 0;
}
