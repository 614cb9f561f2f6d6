#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Vell {
class Material;
class Renderer;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// Gives renderers materials of their own, and remembers what they wore before so that it can be put back.
/// The calls for all slots and those for the first slot keep separate records, so use them in pairs.
/// Every call accepts a null renderer.
class MaterialMgr : public Vell::Singleton<MaterialMgr> {
 public:
  static void Describe(Vell::TypeBuilder<MaterialMgr>& type);

  using MaterialList = std::vector<Vell::Ref<Vell::Material>>;

  /// The renderer's own copies, made where it has none yet.
  MaterialList GetClonedMaterials(Vell::Renderer* renderer);
  /// The renderer's own copy of its first material, made where it has none yet.
  Vell::Ref<Vell::Material> GetClonedMaterial(Vell::Renderer* renderer);
  /// What it wore before the matching call above; without that, what it wears.
  MaterialList GetSharedMaterials(Vell::Renderer* renderer) const;
  /// What its first slot wore before `GetClonedMaterial`; without that, what it wears.
  Vell::Ref<Vell::Material> GetSharedMaterial(Vell::Renderer* renderer) const;

  /// Destroys the clones and puts the recorded materials back.
  void ResumeSharedMaterials(Vell::Renderer* renderer);
  /// Destroys the clones and dresses the renderer anew. An empty list changes nothing.
  void SetSharedMaterials(Vell::Renderer* renderer, const MaterialList& materials);
  /// The same, leaving one slot. A missing material changes nothing.
  void SetSharedMaterial(Vell::Renderer* renderer, const Vell::Ref<Vell::Material>& material);
  /// Gives the clones of `GetClonedMaterials` their sources' queues and keywords again.
  void ResumeMaterialsKeywordsAndRenderQueue(Vell::Renderer* renderer);

  /// Does nothing: the records start empty.
  void OnGameStartup() {}
  /// Forgets all records; the clones stay on their renderers.
  void OnGameStop();
  /// Every frame: forgets at most one destroyed renderer of each kind of record.
  void Update();
  /// The records of both kinds together.
  int RecordCount() const { return static_cast<int>(sharedMaterialsDic.size() + sharedMaterialDic.size()); }

  // Clones never follow edits of their sources in the client, so there is nothing to register for it; scripts ask
  // and register all the same.
  static constexpr bool isArtEdit = false;
  static constexpr bool isNeedSyncMaterial = false;
  /// Always false: materials are never edited live here.
  bool IsArtEdit() const { return isArtEdit; }
  /// Always false: clones never follow their sources.
  bool IsNeedSyncMaterial() const { return isNeedSyncMaterial; }
  /// Does nothing, since clones never follow their sources; kept for the scripts that call it.
  void RegisterSyncMaterials([[maybe_unused]] Vell::Renderer* renderer,
                             [[maybe_unused]] const std::optional<std::vector<std::string>>& excludeKeywords,
                             [[maybe_unused]] const std::optional<std::vector<std::string>>& excludeProperties) {}
  /// Does nothing either.
  void UnRegisterSyncMaterials(Vell::Renderer* /*renderer*/) {}

 private:
  /// Drops the renderer's records and destroys its clones, but none that is recorded or among `kept`.
  void DropClones(Vell::Renderer& renderer, std::span<const Vell::Ref<Vell::Material>> kept);

  std::unordered_map<Vell::Ref<Vell::Renderer>, MaterialList> sharedMaterialsDic;
  std::unordered_map<Vell::Ref<Vell::Renderer>, Vell::Ref<Vell::Material>> sharedMaterialDic;
  MaterialList tempMaterials;
};

}  // namespace Halcyra
