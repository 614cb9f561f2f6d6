/*
 * Makes the module's types known to the reflection system, one call for each type, and leaves the
 * bundle manifest's extension to a registration of its own.
 */
#include "assets/Register.h"

#include "assets/archives/ZipUtils.h"
#include "assets/bundles/AssetBundleLoader.h"
#include "assets/downloads/DownloadBufferMgr.h"
#include "assets/downloads/DownloadHandlerBundle.h"
#include "assets/downloads/RuntimeAssetHelper.h"
#include "assets/identity/AssetBundleManifestExtension.h"
#include "assets/instances/InstantiateQueue.h"
#include "assets/instances/PoolStrategy.h"
#include "assets/loading/AssetManager.h"
#include "assets/loading/EditorResourceMgr.h"
#include "assets/loading/SceneAdditive.h"
#include "assets/localisation/LanguageTables.h"
#include "assets/pools/Pools.h"
#include "assets/references/ReferenceDict.h"
#include "assets/references/ReferenceHolder.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

// The list is written out by hand, so a new class of the module needs its own line here. A nested
// class does too: WriteHandle is registered separately from the RuntimeAssetHelper that encloses
// it.
void RegisterAssets() {
  RegisterType<AssetID>();
  RegisterType<AssetIDComparer>();
  RegisterType<AssetBundleFileInfo>();
  RegisterType<AssetManager>();
  RegisterType<DownloadBufferMgr>();
  RegisterType<DownloadHandlerBundle>();
  RegisterType<EditorResourceMgr>();
  RegisterType<I18NCatalog>();
  RegisterType<I18NFont>();
  RegisterType<InstantiateQueue>();
  RegisterType<LanguageEntry>();
  // The function passed here supplies the description at the point of registration.
  // PrefabReferenceHolder and SpriteReferenceHolder are treated in the same way, while the other
  // RegisterType calls pass nothing.
  RegisterType<NestedPrefab>([](TypeBuilder<NestedPrefab>& type) { type.Unnamed(); });
  RegisterType<PoolStrategy>();
  RegisterType<PrefabReferenceHolder>([](TypeBuilder<PrefabReferenceHolder>& type) { type.Unnamed(); });
  RegisterType<ReferenceDict>();
  RegisterType<RuntimeAssetHelper>();
  RegisterType<RuntimeAssetHelper::WriteHandle>();
  RegisterType<SceneAdditive>();
  RegisterType<SpriteReferenceHolder>([](TypeBuilder<SpriteReferenceHolder>& type) { type.Unnamed(); });
  RegisterType<TexturePool>();
  RegisterType<WaitLoadAsset>();
  RegisterType<WaitLoadFileInfo>();
  RegisterType<WaitLoadLevel>();
  RegisterType<WaitLoadLevelFull>();
  RegisterType<WaitLoadLevelFullSync>();
  RegisterType<WaitLoadObject>();
  RegisterType<WaitLoadObjectFull>();
  RegisterType<WaitLoadObjectFullSync>();
  RegisterType<WaitUpdateAssetBundle>();
  RegisterType<ZipUtils>();
  // Goes through the extension's own Register instead of RegisterType, so changes to what it
  // exposes belong there and not in this list.
  AssetBundleManifestExtension::Register();
}

}  // namespace Halcyra
