#pragma once

#include <vector>

#include "assets/identity/AssetID.h"
#include "engine/base/Callback.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Puts a copy of a UI template under its node when enabled, once, and hands the copy to a script that waits for it.
/// A copy destroyed from outside counts as missing, and the next enable makes a new one.
class UIPrefabLoader : public Vell::Behaviour {
 public:
  using Callback = Vell::Callback<void(Vell::Ref<Vell::GameObject>)>;

  static void Describe(Vell::TypeBuilder<UIPrefabLoader>& type);

  /// Calls back at once when the copy exists; otherwise keeps the callback, in place of an earlier one, until it does.
  void Wait(const Callback& callback);
  /// The copy placed under the node; nil until it exists, and again once it is destroyed.
  const Vell::Ref<Vell::GameObject>& Instance() const { return instance; }

 protected:
  UIPrefabLoader() = default;

  /// Copies the template under its node, and hands the copy to the waiting callback.
  void Place(const Vell::Ref<Vell::GameObject>& prefab);

  Vell::Ref<Vell::GameObject> instance;
  Callback waitLoad;
};

/// Loads its template from a bundle, in a task that a deactivation stops. A template that cannot be loaded is
/// logged, and the next enable tries again.
class UIPrefabLoaderAsync final : public UIPrefabLoader {
 public:
  static void Describe(Vell::TypeBuilder<UIPrefabLoaderAsync>& type);

  /// The template's asset in its bundle, loaded at each enable until a copy exists.
  const AssetID& Prefab() const { return prefab; }
  void SetPrefab(const AssetID& value) { prefab = value; }

  void OnEnable() override;

 private:
  static Vell::Task Load(Vell::Ref<UIPrefabLoaderAsync> self, AssetID id);

  AssetID prefab;
};

/// Copies a template that it names directly, as soon as it is enabled.
class UIPrefabLoaderSync final : public UIPrefabLoader {
 public:
  static void Describe(Vell::TypeBuilder<UIPrefabLoaderSync>& type);

  void OnEnable() override;

 private:
  Vell::Ref<Vell::GameObject> prefab;  ///< The template copied when the node is first enabled; nil copies nothing.
};

/// Authoring data: a panel of a UI template.
class UIPrefabPanel final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIPrefabPanel>& type);

  Vell::Ref<Vell::GameObject> panel;  ///< The panel's object.
};

/// Authoring data: one template that a node list places.
class NodePrefabElement {
 public:
  static void Describe(Vell::TypeBuilder<NodePrefabElement>& type);

  NodePrefabElement() = default;
  /// An entry for that template.
  explicit NodePrefabElement(Vell::Ref<Vell::GameObject> prefab) : prefab(std::move(prefab)) {}

  Vell::Ref<Vell::GameObject> prefab;  ///< The template placed.
};

/// Authoring data: templates that the authoring tools place under a node. At run time it does nothing.
class NodePrefabList final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<NodePrefabList>& type);

  /// Belongs to the authoring tools, and does nothing in the running client.
  void InstantiateAllNodeInEditor() {}
  /// Belongs to the authoring tools, and does nothing in the running client.
  void DestroyAllNodeInEditor() {}

  std::vector<NodePrefabElement> nodeList;  ///< The templates placed, in order.
  Vell::Ref<Vell::GameObject> nodeRoot;     ///< The node they are placed under.
};

/// Authoring data: a template folder and the atlas folder that its templates may draw from.
struct UIDependItem {
  static void Describe(Vell::TypeBuilder<UIDependItem>& type);

  std::string prefabFloder;  ///< The folder of the templates checked.
  std::string atlasFloder;   ///< The folder of the atlases that they may draw from.
};

/// Authoring data: the folders whose templates the authoring tools check against their atlases.
class UIBundleDependChecker final : public Vell::Object {
 public:
  static void Describe(Vell::TypeBuilder<UIBundleDependChecker>& type);

  std::vector<UIDependItem> list;  ///< The folders checked, each with its atlas folder.
};

}  // namespace Halcyra
