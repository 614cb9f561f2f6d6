#include "assets/Register.h"

#include "assets/bundles/AssetBundleLoader.h"
#include "assets/identity/ManifestVersion.h"
#include "assets/loading/AssetManager.h"
#include "assets/loading/SceneAdditive.h"
#include "assets/localisation/LanguageTables.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void RegisterAssets() {
  RegisterType<AssetID>();
  RegisterType<AssetBundleFileInfo>();
  RegisterType<AssetManager>();
  RegisterType<I18NCatalog>();
  RegisterType<I18NFont>();
  RegisterType<LanguageEntry>();
  RegisterType<SceneAdditive>();
  RegisterType<WaitLoadAsset>();
  RegisterType<WaitLoadFileInfo>();
  RegisterType<WaitLoadLevel>();
  RegisterType<WaitLoadObject>();
  RegisterType<WaitUpdateAssetBundle>();
  TypeBuilder<AssetBundleManifest>().Method("CalculateVersion", &CalculateVersion);
}

}  // namespace Halcyra
