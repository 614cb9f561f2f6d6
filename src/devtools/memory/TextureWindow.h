#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/graphics/TextureFormat.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {
class Mesh;
class Object;
class RenderTexture;
class Sprite;
class Texture2D;
struct GuiStyle;
namespace UI {
class RectTransform;
}
}  // namespace Vell

namespace Halcyra {

/// The in-game memory inspector. It counts the loaded textures, meshes, shaders, bundles, materials and game objects,
/// estimates what textures and meshes weigh, asks the system for the process's PSS, and shows all that in a window
/// whose lists can be recorded, compared and saved to files. The game's root drives it: `Update` every frame while
/// its collect flag is on, `OnGUI` in each GUI pass while its window flag is on.
class TextureWindow {
 public:
  static void Describe(Vell::TypeBuilder<TextureWindow>& type);

  /// The kinds of object counted, in the order of a counting cycle.
  enum class Tag {
    Texture,     ///< Textures of every kind, render targets too.
    Mesh,        ///< Meshes.
    Shader,      ///< Shaders.
    Bundle,      ///< Loaded asset bundles.
    Material,    ///< Materials.
    GameObject,  ///< Game objects.
  };
  static constexpr int TagCount = 6;

  /// One counted object.
  struct MemoryItem {
    static void Describe(Vell::TypeBuilder<MemoryItem>& type);

    MemoryItem() = default;
    /// An item with its name, its size as text, its bytes and its detail line.
    MemoryItem(std::string name, std::string size, int64_t bytes, std::string log)
        : size(std::move(size)), name(std::move(name)), bytes(bytes), log(std::move(log)) {}

    int32_t InstanceID() const { return instanceID; }
    void SetInstanceID(int32_t value) { instanceID = value; }

    std::string size;        ///< `bytes` as `FormatBytes` writes it.
    std::string name;        ///< The object's name.
    int64_t bytes = 0;       ///< Its size, estimated or measured.
    int32_t instanceID = 0;  ///< The engine's id of the object.
    std::string log;         ///< Its dimensions and format, or its vertex count.
  };

  /// A line of a reference block: the text after the texture's name, and the object whose load trace follows.
  struct ResourceItem {
    std::string path;
    int32_t instanceID = 0;  ///< 0 when the scripts hold nothing for this line.
  };

  /// The window's text styles, made from the skin in use when first asked for.
  struct WindowGUIStyle {
    /// Labels and list rows: 20 points, bold, at the upper left, without padding.
    static Vell::GuiStyle& ContentStyle();
    /// Buttons: 25 points, bold, centred, without padding.
    static Vell::GuiStyle& ButtonTextStyle();
    /// A label style centred vertically, 20 points, bold; nothing draws with it.
    static Vell::GuiStyle& LogContentStyle();
    /// Left as the skin's toggle; nothing draws with it.
    static Vell::GuiStyle& ToggleStyle();
  };

  static constexpr int RGBA_PIXEL_SIZE = 4;  ///< Bytes of a pixel of which a factor is taken.
  static constexpr int VERT_SIZE = 120;      ///< Bytes counted for each vertex of a mesh.

  using ItemList = std::vector<MemoryItem>;

  /// Everything the inspector keeps; it lasts for the process, across restarts.
  struct Fields {
    // The live figures, which the per-frame cycle and every collection refresh.
    int32_t curTexureTotalCount = 0, curMeshTotalCount = 0, curMatTotalCount = 0, curGameobjTotalCount = 0,
            curShaderTotalCount = 0, curBundleTotalCount = 0;
    int64_t curTotalBytes = 0, curTotalTextureBytes = 0, curTotalMeshBytes = 0, curTotalShaderBytes = 0,
            curTotalBundleBytes = 0, curTotalMatBytes = 0, curTotalGameObjectBytes = 0, curPssBytes = 0;

    // The lists and figures of the latest recording collection.
    ItemList textureList, meshList, gameobjList, shaderList, bundleList, materialList;
    int32_t totalTextureCount = 0, totalMeshCount = 0, totalMatCount = 0, totalGameobjCount = 0, totalShaderCount = 0,
            totalBundleCount = 0;
    int64_t totalBytes = 0, totalTextureBytes = 0, totalMeshBytes = 0, totalShaderBytes = 0, totalBundleBytes = 0,
            totalMatBytes = 0, totalGameObjectBytes = 0, totalPssBytes = 0;
    float frameTimeStamp = 0;  ///< Real time of that collection.

    float timer = 0;                  ///< Real time before which the per-frame cycle rests.
    int32_t curUpdateIndex = 0;       ///< The kind that the per-frame cycle counts next.
    std::unordered_set<int32_t> map;  ///< Instance ids counted in the current cycle.
    bool useProfiler = true;          ///< In a development build, take the engine's measured sizes.

    // The window.
    bool showDetails = false;
    Tag curTag = Tag::Texture;
    Vell::Vector2 scroller;
    Vell::Ref<Vell::UI::RectTransform> block;
    int lastDrawnFrame = -2;  ///< The frame whose GUI passes last drew the window.

    // The baseline that "记录" keeps.
    ItemList savedTextureList, savedMeshList, savedGameobjList, savedShaderList, savedBundleList, savedMaterialList;
    int32_t savedTotalTextureCount = 0;
    int64_t savedTotalBytes = 0, savedTotalTextureBytes = 0, savedTotalMeshBytes = 0, savedTotalShaderBytes = 0,
            savedTotalBundleBytes = 0, savedPssBytes = 0;
    float savedFrameTimeStamp = 0;
  };

  /// The inspector's state; a fresh one comes with each engine.
  static Fields& Data();

  // Counting.
  /// Counts one step of the cycle, as `DoUpdate` does; the game's root calls it each frame while collecting is on.
  static void Update() { DoUpdate(); }
  /// One step of the per-frame cycle: one kind a frame, then a rest of at least a second.
  static void DoUpdate();
  /// Counts all six kinds at once; with `isSave` also fills the lists and the recorded figures.
  static void CollectAll(bool isSave);
  /// Counts one kind into its live figures, and with `isSave` into its list and recorded figures.
  static void Collect(Tag kind, bool isSave);

  // Sizes.
  /// In a development build with `useProfiler`, the engine's measure of the object; otherwise the estimate for
  /// textures and meshes, and 0 for every other kind.
  static int64_t GetObjectRuntimeMemory(const Vell::Object& object, Tag kind);
  /// 0 for what is no texture.
  static int64_t GetTextureMemory(const Vell::Object* object);
  static int64_t GetTexture2DMemory(const Vell::Texture2D* texture);
  /// The bytes of a pixel relative to 4.
  static double GetTextureFactor(Vell::TextureFormat format);
  static int64_t GetRenderTextureMemory(const Vell::RenderTexture* texture);
  static int GetRenderTextureFactor(Vell::RenderTextureFormat format);
  static int GetRenderTextureDepthSize(int depthBits);
  /// 0 for what is no mesh.
  static int64_t GetMeshMemory(const Vell::Object* object);
  /// The estimate of a mesh of that many vertices; skinned ones weigh a third more, 16-bit indices half.
  static int64_t GetMeshMemory(int64_t vertexCount, bool hasBoneWeights, bool wideIndices);
  /// "1023B", "1.5KB", "3.0MB".
  static std::string FormatBytes(double bytes);

  /// The live figures on one line.
  static std::string GetInfo();
  /// With `forceCollect`, counts everything first.
  static std::string GetGraphicMemoryInfo(bool forceCollect);

  // The window.
  /// Draws the inspector in a GUI pass: "展开" opens or closes the details, a development build adds the `useProfiler`
  /// switch, and the live figures show always.
  static void OnGUI();
  /// The touch blocker under the window, on a top-most copy of "GameRoot/BaseView"; null without that object.
  static Vell::UI::RectTransform* Block();
  /// Whether the window was drawn in this frame or the last, so that its blocker may catch touches.
  static bool IsDrawn();

  // Baselines and reports.
  /// Records the current lists and figures as the baseline.
  static void SaveList();
  /// Writes "TextureCompare.txt": what was added and removed since the baseline. Nothing without one.
  static void CompareList();
  /// The items of `newList` whose id `oldList` lacks, and the reverse; with `byName`, a name in both results leaves
  /// both.
  static void CompareList(const ItemList& oldList, const ItemList& newList, ItemList& addList, ItemList& reduceList,
                          bool byName);
  static std::string ListToString(const ItemList& list);
  /// Writes "TextureSnapShot/NAME_HH_mm_ss.txt".
  static void Save(const ItemList& list, const std::string& fileName);
  /// Writes the scripts' leak report to "TextureSnapShot/AssetBundleLeak_HH_mm_ss.txt"; nothing when they give none.
  static void SaveAssetBundleLeak();
  /// The scripts' leak report, each part under its heading; empty when they give none.
  static std::string GetAssetBundleLeak();
  /// The ids of the resources and of the game objects that the scripts hold.
  static void GetLuaResourceMap(std::unordered_set<int32_t>& resources, std::unordered_set<int32_t>& instances);
  static std::vector<std::string> FindTextureReferences(const ItemList& list,
                                                        const std::unordered_set<int32_t>& resources,
                                                        const std::unordered_set<int32_t>& instances);
  using SpriteMap = std::unordered_map<int32_t, std::vector<Vell::Ref<Vell::Sprite>>>;
  static std::vector<ResourceItem> FindTextureResources(int32_t instanceID,
                                                        const std::unordered_set<int32_t>& resources,
                                                        const SpriteMap& sprites);
  /// Always empty.
  static std::vector<std::string> FindMaterialReferences(const ItemList& list,
                                                         const std::unordered_set<int32_t>& resources,
                                                         const std::unordered_set<int32_t>& instances);
  static std::vector<std::string> FindGameObjectReferences(const ItemList& list,
                                                           const std::unordered_set<int32_t>& resources,
                                                           const std::unordered_set<int32_t>& instances);
};

}  // namespace Halcyra
