/*
 * Registers fixed-answer static methods with the type builder, so that scripts shared with the
 * tools can call them by name although nothing is loaded.
 */
#include "assets/loading/EditorResourceMgr.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

// Scripts find a method by its string, so a spelling such as `CacheOrginalInstanceMapping` must
// stay as it is.
void EditorResourceMgr::Describe(Vell::TypeBuilder<EditorResourceMgr>& type) {
  type.Static("IsExistsAsset", &IsExistsAsset)
      .Static("LoadGameObject", &LoadGameObject)
      .Static("LoadObject", &LoadObject)
      .Static("LoadLevelSync", &LoadLevelSync)
      .Static("LoadLevelAsync", &LoadLevelAsync)
      .Static("CacheOrginalInstanceMapping", &CacheOrginalInstanceMapping)
      .Static("SweepOriginalInstanceIdMap", &SweepOriginalInstanceIdMap)
      .Static("OutputAssetPathMap", &OutputAssetPathMap)
      .Static("GetAssetPath", &GetAssetPath)
      .Static("IsCanLoadAssetInGameObj", &IsCanLoadAssetInGameObj);
}

}  // namespace Halcyra
