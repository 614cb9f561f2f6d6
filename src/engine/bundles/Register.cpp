/*
 * Makes the bundle classes known to the type registry, ties file extensions to their importers and
 * lets the scene manager find scenes in bundles and resources. RegisterBundles does all of it in
 * one call.
 */
#include "engine/Register.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/AssetPath.h"
#include "engine/bundles/Importer.h"
#include "engine/bundles/JsonAssets.h"
#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

void DescribeHash(TypeBuilder<Hash128>& type) {
  type.Constructor<>()
      .Static("Parse", &Hash128::Parse)
      .Property("IsValid", &Hash128::IsValid)
      .Method("ToString", &Hash128::ToString)
      .Method("__tostring", &Hash128::ToString)
      // Whether two hashes have the same sixteen bytes, so that `==` compares them in scripts.
      .Method("__eq", [](const Hash128& a, const Hash128& b) { return a == b; });
}

}  // namespace

void RegisterBundles() {
  RegisterType<Hash128>(&DescribeHash);
  RegisterType<AssetBundle>();
  RegisterType<AssetBundleManifest>();
  RegisterType<AssetRequest>();
  RegisterType<BundleRequest>();
  RegisterType<Resources>();
  RegisterType<TextAsset>();

  // The asset class is taken from each function's return type: GameObject for templates, Object
  // for data assets. No part lister is passed, so these importers name no parts of their own.
  RegisterImporter<&ImportTemplate>({AssetPath::TemplateExtension});
  RegisterImporter<&ImportDataAsset>({AssetPath::DataExtension});
  RegisterImporter<&AssetBundleManifest::Read>({".manifest"});
  SceneManager::AddProvider(&FindSceneFile);
}

}  // namespace Vell
