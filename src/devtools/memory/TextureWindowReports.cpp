/*
 * Turns the lists and totals that the inspector holds into text, and keeps one earlier state to
 * compare them with. `SaveList` copies the current values into the saved ones, and `CompareList`
 * without arguments later sets the two against each other and writes one report with a section for
 * each kind of object. `Save` writes a single list as a snapshot. Both reports ask `GameRoot`
 * which ids the scripts hold and add the stack that took them. The shared state is what `Data()`
 * returns; nothing here gathers objects, so the lists have to be filled beforehand.
 */
#include <filesystem>

#include "core/startup/GameRoot.h"
#include "devtools/memory/TextureWindow.h"
#include "engine/application/Application.h"
#include "engine/application/DateTime.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace Halcyra {

using namespace Vell;

namespace {

using ItemList = TextureWindow::ItemList;
using IdSet = std::unordered_set<int32_t>;

constexpr const char* SnapshotFolder = "TextureSnapShot";
constexpr const char* MissingTrace = "Not Find Lua TraceBack";

/// A heading line of a report, with two empty lines before it.
std::string Heading(std::string_view line) { return Format("\n\n{0}\n", line); }

// Id 0 means that no holder is known and skips the lookup. That case, a missing root and an empty
// trace all end in the same placeholder, so callers can print the result unchecked.
std::string TraceOf(int32_t instanceID) {
  const GameRoot* root = GameRoot::Instance();
  std::string trace = instanceID != 0 && root ? root->GetResTraceBack(instanceID) : std::string();
  return trace.empty() ? std::string(MissingTrace) : trace;
}

IdSet IdsOf(const ItemList& list) {
  IdSet ids;
  for (const TextureWindow::MemoryItem& item : list) ids.insert(item.instanceID);
  return ids;
}

/// "Lua TraceBack" and the lines, each after `indent`; nothing without lines.
std::string ReferenceBlock(const std::vector<std::string>& lines, std::string_view indent) {
  if (lines.empty()) return {};
  std::string text = Heading("------------------------Lua TraceBack----------------------------");
  // No separator goes between the lines: those that the `Find...References` methods build end with
  // their own line breaks.
  for (const std::string& line : lines) text += std::string(indent) + line;
  return text;
}

/// One section of the comparison report: what was added and removed, and the reference block over the added items.
template <class References>
std::string Section(std::string_view heading, std::string_view addHeading, std::string_view reduceHeading,
                    const ItemList& saved, const ItemList& current, bool byName, References references) {
  ItemList added;
  ItemList removed;
  TextureWindow::CompareList(saved, current, added, removed, byName);
  std::string text = Heading(heading);
  text += Format("{0}\n", addHeading) + TextureWindow::ListToString(added);
  text += Format("\n{0}\n", reduceHeading) + TextureWindow::ListToString(removed);
  return text + references(added);
}

// `relative` must not start at a root: `/` on paths drops the left side when the right one is
// absolute.
std::filesystem::path PersistentFile(std::string_view relative) {
  return std::filesystem::path(Application::PersistentDataPath()) / relative;
}

}  // namespace

// Lists and totals are taken together because the comparison prints differences of both; a value
// left at an older moment would make the report contradict itself. One baseline exists, and a
// second call overwrites it.
void TextureWindow::SaveList() {
  Fields& data = Data();
  data.savedTextureList = data.textureList;
  data.savedMeshList = data.meshList;
  data.savedGameobjList = data.gameobjList;
  data.savedShaderList = data.shaderList;
  data.savedBundleList = data.bundleList;
  data.savedMaterialList = data.materialList;
  data.savedFrameTimeStamp = data.frameTimeStamp;
  data.savedTotalTextureCount = data.totalTextureCount;
  data.savedTotalBytes = data.totalBytes;
  data.savedTotalTextureBytes = data.totalTextureBytes;
  data.savedTotalMeshBytes = data.totalMeshBytes;
  data.savedTotalShaderBytes = data.totalShaderBytes;
  data.savedTotalBundleBytes = data.totalBundleBytes;
  data.savedPssBytes = data.totalPssBytes;
}

// Compares by instance id: old ids {1, 2} against new ids {2, 3} add 3 and remove 1. With
// `byName`, items whose name occurs on both sides are then dropped: "ui" removed as id 1 and added
// as id 7 appears in neither result. The result lists are cleared before the inputs are walked, so
// they must not be the input lists themselves.
void TextureWindow::CompareList(const ItemList& oldList, const ItemList& newList, ItemList& addList,
                                ItemList& reduceList, bool byName) {
  const IdSet oldIds = IdsOf(oldList);
  const IdSet newIds = IdsOf(newList);
  addList.clear();
  reduceList.clear();
  for (const MemoryItem& item : newList) {
    if (!oldIds.contains(item.instanceID)) addList.push_back(item);
  }
  for (const MemoryItem& item : oldList) {
    if (!newIds.contains(item.instanceID)) reduceList.push_back(item);
  }
  if (!byName) return;
  // Both name sets are complete before either list is trimmed; trimming the first list earlier
  // would hide names that the second still has to match. Names match without regard to number: one
  // removed "ui" cancels two added ones.
  std::unordered_set<std::string> addedNames;
  std::unordered_set<std::string> removedNames;
  for (const MemoryItem& item : addList) addedNames.insert(item.name);
  for (const MemoryItem& item : reduceList) removedNames.insert(item.name);
  std::erase_if(addList, [&](const MemoryItem& item) { return removedNames.contains(item.name); });
  std::erase_if(reduceList, [&](const MemoryItem& item) { return addedNames.contains(item.name); });
}

// Sizes are printed as plain numbers, not through `FormatBytes`. An empty list gives an empty
// string, so a section then shows its headings alone.
std::string TextureWindow::ListToString(const ItemList& list) {
  std::string text;
  for (const MemoryItem& item : list)
    text += Format("\t[{0}]Name:{1},Bytes:{2}\n", item.instanceID, item.name, item.size);
  return text;
}

// Both sets are emptied first, so without a root they stay empty and no later lookup matches.
void TextureWindow::GetLuaResourceMap(IdSet& resources, IdSet& instances) {
  resources.clear();
  instances.clear();
  const GameRoot* root = GameRoot::Instance();
  if (!root) return;
  const std::vector<int> held = root->GetAllResources();
  // When no resources are held, the instances are not asked for either, and both sets stay empty.
  if (held.empty()) return;
  resources.insert(held.begin(), held.end());
  const std::vector<int> objects = root->GetAllGameObject();
  instances.insert(objects.begin(), objects.end());
}

// A texture can be held directly or through sprites packed into it, so one id may give several
// entries. With texture 10 and its sprite 11 held, and its sprite 12 not, the entries carry the
// ids 10, 11 and 0.
std::vector<TextureWindow::ResourceItem> TextureWindow::FindTextureResources(int32_t instanceID, const IdSet& resources,
                                                                             const SpriteMap& sprites) {
  std::vector<ResourceItem> found;
  if (resources.contains(instanceID)) found.push_back({"", instanceID});
  if (const auto packed = sprites.find(instanceID); packed != sprites.end()) {
    for (const Ref<Sprite>& sprite : packed->second) {
      if (!sprite) continue;
      const int32_t id = sprite->InstanceId();
      // A sprite that is not held is still listed, with id 0, which `TraceOf` turns into the
      // placeholder text.
      found.push_back({Format(" => [Sprite]{0}", sprite->Name()), resources.contains(id) ? id : 0});
    }
  }
  return found;
}

std::vector<std::string> TextureWindow::FindTextureReferences(const ItemList& list, const IdSet& resources,
                                                              const IdSet& /*instances*/) {
  // The sprites are grouped by their texture's id once per call, so that each item costs a lookup
  // and not another walk over all loaded sprites.
  SpriteMap sprites;
  for (const Ref<Sprite>& sprite : AllObjects<Sprite>()) {
    if (sprite->IsPacked() && sprite->GetTexture()) sprites[sprite->GetTexture()->InstanceId()].push_back(sprite);
  }
  std::vector<std::string> lines;
  for (const MemoryItem& item : list) {
    for (const ResourceItem& found : FindTextureResources(item.instanceID, resources, sprites)) {
      lines.push_back(
          Format("[{0}] [Texture]{1}{2} \n{3}\n\n", item.instanceID, item.name, found.path, TraceOf(found.instanceID)));
    }
  }
  return lines;
}

std::vector<std::string> TextureWindow::FindMaterialReferences(const ItemList& /*list*/, const IdSet& /*resources*/,
                                                               const IdSet& /*instances*/) {
  return {};
}

// Prefabs are tested first, so an id found in both sets gives one line, as a prefab. Ids in
// neither set give no line.
std::vector<std::string> TextureWindow::FindGameObjectReferences(const ItemList& list, const IdSet& resources,
                                                                 const IdSet& instances) {
  std::vector<std::string> lines;
  for (const MemoryItem& item : list) {
    const int32_t id = item.instanceID;
    if (resources.contains(id)) {
      lines.push_back(Format("[{0}] [Prefab]{1} \n{2}\n\n", id, item.name, TraceOf(id)));
    } else if (instances.contains(id)) {
      lines.push_back(Format("[{0}] [GameObject(Instance)]{1} \n{2}\n\n", id, item.name, TraceOf(id)));
    }
  }
  return lines;
}

// An empty string covers a missing root, no answer and an answer without parts; both callers take
// it as nothing to report.
std::string TextureWindow::GetAssetBundleLeak() {
  const GameRoot* root = GameRoot::Instance();
  if (!root) return {};
  const std::optional<std::vector<std::string>> parts = root->GetAssetBundleLeak();
  if (!parts) return {};
  static constexpr const char* Headings[] = {"assetbundle_leak", "assetbundle_leak_detail", "res_pool_leak"};
  std::string text;
  for (size_t index = 0; index < parts->size(); ++index) {
    // A fourth part and those after it get the first heading, which also keeps the index inside
    // the array.
    text += std::string(index < std::size(Headings) ? Headings[index] : Headings[0]) + "\n";
    text += (*parts)[index] + "\n";
  }
  return text;
}

void TextureWindow::CompareList() {
  const Fields& data = Data();
  // An empty saved texture list counts as no baseline, whatever the other saved lists hold.
  if (data.savedTextureList.empty()) return;
  IdSet resources;
  IdSet instances;
  // Filled once, before the sections: the lambdas below capture both sets by reference and read
  // them when `Section` calls them.
  GetLuaResourceMap(resources, instances);
  const auto textures = [&](const ItemList& added) {
    return ReferenceBlock(FindTextureReferences(added, resources, instances), "\t");
  };
  const auto materials = [&](const ItemList& added) {
    return ReferenceBlock(FindMaterialReferences(added, resources, instances), "\t");
  };
  const auto objects = [&](const ItemList& added) {
    return ReferenceBlock(FindGameObjectReferences(added, resources, instances), "\t");
  };
  // For the kinds whose added items get no reference search; `Section` calls its last argument in
  // any case.
  const auto none = [](const ItemList&) { return std::string(); };

  std::string text = Format("游戏运行时间：{0}\n", Time::RealTime());
  text += GetInfo() + "\n\n";
  // Current minus saved, so growth is positive: 100 saved textures and 120 now print a DiffCount
  // of 20.
  text += Format("DiffTime:{0} DiffCount:{1} DiffBytes:{2}\n", data.frameTimeStamp - data.savedFrameTimeStamp,
                 data.totalTextureCount - data.savedTotalTextureCount,
                 FormatBytes(static_cast<double>(data.totalBytes - data.savedTotalBytes)));
  text += Section("------------------------Texture----------------------------", "TextureAddList", "TextureReduceList",
                  data.savedTextureList, data.textureList, false, textures);
  text += Section("------------------------Mesh----------------------------", "MeshAddList", "MeshReduceList",
                  data.savedMeshList, data.meshList, false, textures);
  text += Section("------------------------Material----------------------------", "MaterialAddList",
                  "MaterialReduceList", data.savedMaterialList, data.materialList, false, materials);
  text += Section("------------------------Shader----------------------------", "ShaderAddList", "ShaderReduceList",
                  data.savedShaderList, data.shaderList, false, none);
  // Bundles are the one kind compared by name too, so a bundle that was loaded again under a new
  // id does not show up as a change.
  text += Section("------------------------AssetBundle----------------------------", "AssetBundleAddList",
                  "AssetBundleReduceList", data.savedBundleList, data.bundleList, true, none);
  text += Section("------------------------GameObject----------------------------", "GameobjAddList",
                  "GameobjReduceList", data.savedGameobjList, data.gameobjList, false, objects);
  if (const std::string leak = GetAssetBundleLeak(); !leak.empty())
    text += Heading("------------------------AssetBundleLeak----------------------------") + leak;
  // One write at the end: an exception while the text is being built leaves nothing half written.
  Files::Write(PersistentFile("TextureCompare.txt"), text);
}

// The name carries the time of day, so "Texture" saved at 14:05:09 becomes "Texture_14_05_09.txt".
// The stamp has no date: the same second on another day gives the same name.
void TextureWindow::Save(const ItemList& list, const std::string& fileName) {
  const std::filesystem::path folder = PersistentFile(SnapshotFolder);
  // An existing folder is no error here, but a failure throws, so callers need a guard, as the
  // window's save button has.
  std::filesystem::create_directories(folder);
  std::string text = Format("游戏运行时间：{0}\n", Time::RealTime());
  text += GetInfo() + "\n\n";
  text += ListToString(list);
  IdSet resources;
  IdSet instances;
  GetLuaResourceMap(resources, instances);
  text += ReferenceBlock(FindTextureReferences(list, resources, instances), "");
  Files::Write(folder / Format("{0}_{1}.txt", fileName, DateTime::Now().ToString("HH_mm_ss")), text);
}

// Makes no folder of its own; the window calls it after `Save`, which has made it.
void TextureWindow::SaveAssetBundleLeak() {
  const std::string leak = GetAssetBundleLeak();
  if (leak.empty()) return;
  Files::Write(PersistentFile(SnapshotFolder) / Format("AssetBundleLeak_{0}.txt", DateTime::Now().ToString("HH_mm_ss")),
               leak);
}

}  // namespace Halcyra
