/*
 * Places one copy of a template under a node and delivers it to one waiting callback. Both loaders
 * start in OnEnable, do nothing while a copy exists, and end in Place, which sets the instance
 * before it calls back. The asynchronous one gets there through a task that first awaits the
 * asset. The remaining code registers members of the loaders and of the authoring data for
 * reflection.
 */
#include "ui/game/prefabs/UIPrefabLoader.h"

#include "assets/loading/AssetManager.h"
#include "assets/loading/WaitLoadAsset.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void UIPrefabLoader::Wait(const Callback& callback) {
  if (instance) return callback(instance);
  waitLoad = callback;
}

void UIPrefabLoader::Place(const Ref<GameObject>& prefab) {
  instance = Instantiate(prefab, &GetTransform());
  // The callback is taken out of its field for the call, so one Wait is answered once; a
  // replacement copy made later does not call it again.
  if (waitLoad) waitLoad.Take()(instance);
}

void UIPrefabLoaderAsync::OnEnable() {
  if (!instance) StartTask(Load(this, prefab));
}

// Static, with the node and the id passed by value, because the coroutine runs on after OnEnable
// has returned. A prefab set during the wait does not change the id being loaded.
Task UIPrefabLoaderAsync::Load(Ref<UIPrefabLoaderAsync> self, AssetID id) {
  const std::shared_ptr<WaitLoadObject> wait = AssetManager::LoadObject(id, TypeOf<GameObject>());
  co_await Vell::Wait::For(wait);
  const Ref<GameObject> loaded = wait->GetObject<GameObject>();
  // On failure the waiting callback stays in place, so a later successful load can still answer
  // it.
  if (!loaded) {
    Log::Error("[UIPrefabLoaderAsync]Cannot load the template {}: {}", id.ToString(), wait->Error());
    co_return;
  }
  // The node may be gone or may have received a copy during the wait, so both are tested again;
  // otherwise a second copy could be placed.
  if (self && !self->instance) self->Place(loaded);
}

void UIPrefabLoaderSync::OnEnable() {
  if (!instance && prefab) Place(prefab);
}

void UIPrefabLoader::Describe(TypeBuilder<UIPrefabLoader>& type) {
  type.Property("instance", &UIPrefabLoader::Instance).Method("Wait", &UIPrefabLoader::Wait);
}

void UIPrefabLoaderAsync::Describe(TypeBuilder<UIPrefabLoaderAsync>& type) {
  type.Field("prefab", &UIPrefabLoaderAsync::prefab)
      .Property("Prefab", &UIPrefabLoaderAsync::Prefab, &UIPrefabLoaderAsync::SetPrefab);
}

void UIPrefabLoaderSync::Describe(TypeBuilder<UIPrefabLoaderSync>& type) {
  type.Field("prefab", &UIPrefabLoaderSync::prefab);
}

void UIPrefabPanel::Describe(TypeBuilder<UIPrefabPanel>& type) { type.PublicField("panel", &UIPrefabPanel::panel); }

void NodePrefabElement::Describe(TypeBuilder<NodePrefabElement>& type) {
  type.Constructor<Ref<GameObject>>();
  type.PublicField("prefab", &NodePrefabElement::prefab);
}

void NodePrefabList::Describe(TypeBuilder<NodePrefabList>& type) {
  type.PublicField("nodeList", &NodePrefabList::nodeList)
      .PublicField("nodeRoot", &NodePrefabList::nodeRoot)
      .Method("InstantiateAllNodeInEditor", &NodePrefabList::InstantiateAllNodeInEditor)
      .Method("DestroyAllNodeInEditor", &NodePrefabList::DestroyAllNodeInEditor);
}

void UIDependItem::Describe(TypeBuilder<UIDependItem>& type) {
  type.PublicField("prefabFloder", &UIDependItem::prefabFloder).PublicField("atlasFloder", &UIDependItem::atlasFloder);
}

void UIBundleDependChecker::Describe(TypeBuilder<UIBundleDependChecker>& type) {
  type.PublicField("list", &UIBundleDependChecker::list);
}

}  // namespace Halcyra
