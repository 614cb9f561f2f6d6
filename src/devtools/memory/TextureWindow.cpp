/*
 * Counts the engine's loaded objects by kind, estimates or measures their bytes and hands the
 * figures to scripts and the window. A table ties each `Tag` to the fields that hold its figures,
 * so `Collect` serves all six kinds with one body. `DoUpdate` spreads a cycle over several frames,
 * one kind a call, while `CollectAll` runs all kinds at once and can also record lists. Both share
 * one set of instance ids, which has to be empty when a cycle starts. The size functions work from
 * dimensions and formats and touch no shared state, apart from the choice between measure and
 * estimate.
 */
#include "devtools/memory/TextureWindow.h"

#include <algorithm>

#include "devtools/memory/pss.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

using Fields = TextureWindow::Fields;
using Tag = TextureWindow::Tag;

/// Where one kind keeps its figures.
struct KindFields {
  // A function rather than a `Type`, so that the constexpr table needs no type object at compile
  // time.
  const Type& (*type)();
  // This and the members below are pointers to members: they name a field, and `Collect` applies
  // them to the one `Data()` object.
  int32_t Fields::*liveCount;
  int64_t Fields::*liveBytes;
  TextureWindow::ItemList Fields::*list;
  int32_t Fields::*totalCount;
  int64_t Fields::*totalBytes;
};

template <class T>
const Type& TypeFor() {
  return TypeOf<T>();
}

// In the order of `Tag`.
constexpr KindFields Kinds[] = {
    {&TypeFor<Texture>, &Fields::curTexureTotalCount, &Fields::curTotalTextureBytes, &Fields::textureList,
     &Fields::totalTextureCount, &Fields::totalTextureBytes},
    {&TypeFor<Mesh>, &Fields::curMeshTotalCount, &Fields::curTotalMeshBytes, &Fields::meshList, &Fields::totalMeshCount,
     &Fields::totalMeshBytes},
    {&TypeFor<Shader>, &Fields::curShaderTotalCount, &Fields::curTotalShaderBytes, &Fields::shaderList,
     &Fields::totalShaderCount, &Fields::totalShaderBytes},
    {&TypeFor<AssetBundle>, &Fields::curBundleTotalCount, &Fields::curTotalBundleBytes, &Fields::bundleList,
     &Fields::totalBundleCount, &Fields::totalBundleBytes},
    {&TypeFor<Material>, &Fields::curMatTotalCount, &Fields::curTotalMatBytes, &Fields::materialList,
     &Fields::totalMatCount, &Fields::totalMatBytes},
    {&TypeFor<GameObject>, &Fields::curGameobjTotalCount, &Fields::curTotalGameObjectBytes, &Fields::gameobjList,
     &Fields::totalGameobjCount, &Fields::totalGameObjectBytes},
};

/// Meshes this small that carry no name or the text generator's are the UI's own, made anew all the time.
constexpr int64_t SmallMeshBytes = 40960;
constexpr float SecondsBetweenCycles = 1;
constexpr int64_t BytesPerMegabyte = 1048576;

/// The detail text of a listed object.
std::string LogOf(const Object& object) {
  // The two derived classes are tried before plain `Texture`, whose cast would match them as well
  // and lose the format.
  if (const auto* texture = dynamic_cast<const Texture2D*>(&object)) {
    return Format("{0}*{1} {2}", texture->Width(), texture->Height(), NameOf(texture->Format()));
  }
  if (const auto* texture = dynamic_cast<const RenderTexture*>(&object)) {
    return Format("{0}*{1} {2}", texture->Width(), texture->Height(), NameOf(texture->Format()));
  }
  if (const auto* texture = dynamic_cast<const Texture*>(&object)) {
    return Format("{0}*{1}", texture->Width(), texture->Height());
  }
  if (const auto* mesh = dynamic_cast<const Mesh*>(&object)) return Format("vertex:{0}", mesh->VertexCount());
  return {};
}

void SortLargestFirst(TextureWindow::ItemList& list) {
  // Stable, so items of equal size keep the order in which they were found; without measured sizes
  // that holds for whole lists of shaders, bundles and materials, which all weigh 0.
  std::ranges::stable_sort(list, std::ranges::greater(), &TextureWindow::MemoryItem::bytes);
}

/// One of the inspector's figures, for scripts to read.
template <auto member>
auto Figure() {
  // The `auto` return type yields a copy, so a script that reads a list gets a snapshot and pays
  // for copying all its items.
  return TextureWindow::Data().*member;
}

// Widened before the multiplication: 3000 megabytes are 3,145,728,000 bytes, more than 32 bits
// with a sign can hold.
void QueryPss() { TextureWindow::Data().curPssBytes = int64_t{pss::GetUsedPssMemory()} * BytesPerMegabyte; }

}  // namespace

TextureWindow::Fields& TextureWindow::Data() { return Singleton<Fields>::Instance(); }

// Relies on the caller to have emptied `map` at the start of the cycle. An id already in it adds
// neither bytes nor a list item, so with a stale set the byte total would stay near 0.
void TextureWindow::Collect(Tag kind, bool isSave) {
  Fields& data = Data();
  // The tag's number is the index, so a kind added to or moved within `Tag` needs the same change
  // in `Kinds` and in `TagCount`.
  const KindFields& where = Kinds[static_cast<int>(kind)];
  ItemList& list = data.*where.list;
  int64_t& liveBytes = data.*where.liveBytes;
  int32_t& liveCount = data.*where.liveCount;
  liveBytes = 0;
  if (isSave) list.clear();

  std::vector<Object*> objects;
  ForEachObject(where.type(), [&](Object& object) { objects.push_back(&object); });
  liveCount = static_cast<int32_t>(objects.size());

  // Game objects are never weighed: a plain count stops here without touching `map`, and a
  // recording lists them with 0 bytes in the order found, unsorted.
  if (kind == Tag::GameObject) {
    if (!isSave) return;
    for (Object* object : objects) {
      if (!data.map.insert(object->InstanceId()).second) continue;
      MemoryItem item(object->Name(), "unkonw", 0, "");
      item.SetInstanceID(object->InstanceId());
      list.push_back(std::move(item));
    }
    data.*where.totalCount = liveCount;
    data.*where.totalBytes = liveBytes;
    return;
  }

  for (Object* object : objects) {
    if (!data.map.insert(object->InstanceId()).second) continue;
    const int64_t bytes = GetObjectRuntimeMemory(*object, kind);
    // For an estimated mesh without bone weights and with 16-bit indices the limit falls between
    // 682 vertices (40,920 bytes, left out) and 683 (40,980 bytes, kept). The count is taken back
    // because `liveCount` began as the number of all objects found.
    if (kind == Tag::Mesh && bytes < SmallMeshBytes && (object->Name().empty() || object->Name() == "GeneratedText")) {
      --liveCount;
      continue;
    }
    liveBytes += bytes;
    if (!isSave) continue;
    MemoryItem item(object->Name(), FormatBytes(static_cast<double>(bytes)), bytes, LogOf(*object));
    item.SetInstanceID(object->InstanceId());
    list.push_back(std::move(item));
  }
  // A plain count ends here, so the list and the recorded figures still show the latest recording.
  if (!isSave) return;
  SortLargestFirst(list);
  data.*where.totalCount = liveCount;
  data.*where.totalBytes = liveBytes;
}

// A cycle takes six calls. `timer` is set only after the last kind, so it delays the start of the
// next cycle and never interrupts one that is under way.
void TextureWindow::DoUpdate() {
  Fields& data = Data();
  if (!Application::IsPlaying() || Time::RealTime() < data.timer) return;
  // Done once, before the first kind; the ids must then survive from call to call until the cycle
  // is complete.
  if (data.curUpdateIndex == 0) data.map.clear();
  Collect(static_cast<Tag>(data.curUpdateIndex), false);
  // After kind 5 the index becomes 6, equal to `TagCount`, and the call goes on to close the
  // cycle; before that the call ends here. PSS and the total are therefore refreshed once a cycle.
  if (++data.curUpdateIndex < TagCount) return;
  data.curUpdateIndex = 0;
  QueryPss();
  data.curTotalBytes = data.curTotalTextureBytes + data.curTotalMeshBytes;
  data.timer = Time::RealTime() + SecondsBetweenCycles;
}

// Leaves `curUpdateIndex` and `timer` alone, so a per-frame cycle that was half done goes on
// afterwards with its next kind. Outside play nothing changes, the old figures included.
void TextureWindow::CollectAll(bool isSave) {
  if (!Application::IsPlaying()) return;
  Fields& data = Data();
  // Drops the ids that a half-done per-frame cycle left, which would otherwise be passed over
  // here.
  data.map.clear();
  for (int kind = 0; kind < TagCount; ++kind) Collect(static_cast<Tag>(kind), isSave);
  QueryPss();
  data.curTotalBytes = data.curTotalTextureBytes + data.curTotalMeshBytes + data.curTotalShaderBytes;
  // Copies the live figures, so it has to follow both the PSS query and the sum.
  if (isSave) {
    data.frameTimeStamp = Time::RealTime();
    data.totalBytes = data.curTotalBytes;
    data.totalPssBytes = data.curPssBytes;
  }
  // A per-frame cycle may be under way: the kinds it has still to count must not find them all counted.
  data.map.clear();
}

int64_t TextureWindow::GetObjectRuntimeMemory(const Object& object, Tag kind) {
  if (Application::IsDevelopmentBuild() && Data().useProfiler) return object.MemorySize();
  if (kind == Tag::Mesh) return GetMeshMemory(&object);
  if (kind == Tag::Texture) return GetTextureMemory(&object);
  return 0;
}

int64_t TextureWindow::GetTextureMemory(const Object* object) {
  if (const auto* texture = dynamic_cast<const Texture2D*>(object)) return GetTexture2DMemory(texture);
  if (const auto* texture = dynamic_cast<const RenderTexture*>(object)) return GetRenderTextureMemory(texture);
  if (const auto* texture = dynamic_cast<const Texture*>(object)) {
    // A texture of any other class counts as a single level at 4 bytes a pixel: 512*512 gives
    // 1,048,576.
    return int64_t{texture->Width()} * texture->Height() * RGBA_PIXEL_SIZE;
  }
  return 0;
}

// A 1024*1024 DXT5 texture takes 4,194,304 * 0.25 = 1,048,576 bytes. With mipmaps a third is
// added, since the smaller levels sum to 1/4 + 1/16 + ... of the first, which makes 1,398,101.
int64_t TextureWindow::GetTexture2DMemory(const Texture2D* texture) {
  if (!texture) return 0;
  const double full = static_cast<double>(int64_t{texture->Width()} * texture->Height() * RGBA_PIXEL_SIZE) *
                      GetTextureFactor(texture->Format());
  const auto bytes = Math::ToInt<int64_t>(full);
  return texture->MipCount() >= 2 ? bytes + bytes / 3 : bytes;
}

// Multiplied by `RGBA_PIXEL_SIZE` this gives bytes a pixel: 0.25 is one byte, 0.125 half a byte. A
// format without a case counts as 4 bytes, so a compressed one weighs too much until it is listed
// here.
double TextureWindow::GetTextureFactor(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::DXT5:
    case TextureFormat::ETC2_RGBA8:
    case TextureFormat::R8:
      return 0.25;
    case TextureFormat::ARGB4444:
    case TextureFormat::RGB565:
    case TextureFormat::RGBA4444:
      return 0.5;
    case TextureFormat::RGB24:
      return 0.75;
    case TextureFormat::DXT1:
    case TextureFormat::ETC2_RGB:
    case TextureFormat::ETC2_RGBA1:
    case TextureFormat::ETC_RGB4Repacked:
      return 0.125;
    case TextureFormat::ASTC_6x6:
      // The single-precision value lies just under 0.1125: a 16384*16384 texture comes to
      // 120,795,952 bytes, where a double literal would give about three more.
      return static_cast<double>(0.1125F);  // The reports always held this single-precision value.
    case TextureFormat::ASTC_8x8:
      return 0.0625;
    default:
      return 1;
  }
}

// Colour and depth are summed, then multiplied by the samples. For 1024*1024 in ARGBHalf with 24
// depth bits, colour takes 8 bytes a pixel and depth 4, so one sample weighs 12,582,912 bytes and
// four weigh 50,331,648.
int64_t TextureWindow::GetRenderTextureMemory(const RenderTexture* texture) {
  if (!texture) return 0;
  const RenderTextureFormat format = texture->Format();
  // These two formats have no colour part; their weight comes from the depth bits alone.
  const int pixelBytes = format == RenderTextureFormat::Depth || format == RenderTextureFormat::Shadowmap
                             ? 0
                             : RGBA_PIXEL_SIZE * GetRenderTextureFactor(format);
  const int64_t pixels = int64_t{texture->Width()} * texture->Height();
  int64_t color = pixelBytes * pixels;
  // Faces come before mipmaps, so that the added third covers all six. Depth is counted once,
  // without faces or levels.
  if (texture->IsCube()) color *= 6;
  // The device makes the levels anew after each draw; that is the only way a render texture has them.
  if (texture->Descriptor().mipmaps) color += color / 3;
  const int64_t depth = pixels * GetRenderTextureDepthSize(texture->DepthBits());
  return (color + depth) * texture->Samples();
}

int TextureWindow::GetRenderTextureFactor(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::ARGB64:
    case RenderTextureFormat::ARGBHalf:
      return 2;
    case RenderTextureFormat::ARGBFloat:
    case RenderTextureFormat::ARGBInt:
      return 4;
    default:
      return 1;
  }
}

// 16 bits take 2 bytes a pixel; 24 and 32 both take 4.
int TextureWindow::GetRenderTextureDepthSize(int depthBits) {
  if (depthBits <= 0) return 0;
  return depthBits <= 16 ? 2 : 4;
}

int64_t TextureWindow::GetMeshMemory(const Object* object) {
  // The cast gives null for a null pointer as well as for another class, so both end as 0.
  const auto* mesh = dynamic_cast<const Mesh*>(object);
  if (!mesh) return 0;
  return GetMeshMemory(mesh->VertexCount(), !mesh->BoneWeights().empty(), mesh->HasWideIndices());
}

int64_t TextureWindow::GetMeshMemory(int64_t vertexCount, bool hasBoneWeights, bool wideIndices) {
  constexpr double SkinnedShare = 1.333;
  int64_t bytes = vertexCount * VERT_SIZE;
  if (hasBoneWeights) bytes += Math::ToInt<int64_t>(static_cast<double>(bytes) * SkinnedShare);
  // 1000 vertices without bone weights are 120,000 bytes with wide indices and 60,000 with 16-bit
  // ones.
  return wideIndices ? bytes : bytes / 2;
}

// The unit is chosen before rounding, so 1,048,575 still prints as "1024.0KB" and 1,048,576 as
// "1.0MB". Megabytes are the largest unit, and a negative value stays in plain bytes.
std::string TextureWindow::FormatBytes(double bytes) {
  constexpr double Kilo = 1024;
  if (bytes < Kilo) return Format("{0}B", bytes);
  if (bytes < Kilo * Kilo) return Format("{0:0.0}KB", bytes / Kilo);
  return Format("{0:0.0}MB", bytes / Kilo / Kilo);
}

// Counts nothing itself: during a per-frame cycle some figures are from this cycle and the others
// from the one before.
std::string TextureWindow::GetInfo() {
  const Fields& data = Data();
  const auto bytes = [](int64_t value) { return FormatBytes(static_cast<double>(value)); };
  return Format("TextureCount:{0}, TextureBytes:{1}, ", data.curTexureTotalCount, bytes(data.curTotalTextureBytes)) +
         Format("MeshCount:{0}, MeshBytes:{1}, ", data.curMeshTotalCount, bytes(data.curTotalMeshBytes)) +
         Format("ShaderCount:{0}, ShaderBytes:{1}, ", data.curShaderTotalCount, bytes(data.curTotalShaderBytes)) +
         Format("BundleCount:{0}, BundleBytes:{1}, ", data.curBundleTotalCount, bytes(data.curTotalBundleBytes)) +
         Format("MaterialCount:{0}, GameObjectCount:{1}", data.curMatTotalCount, data.curGameobjTotalCount) +
         Format("Pss:{0}", bytes(data.curPssBytes));
}

// The forced count records nothing, so lists and recorded figures stay as they were; outside play
// it does nothing and the last figures are returned.
std::string TextureWindow::GetGraphicMemoryInfo(bool forceCollect) {
  if (forceCollect) CollectAll(false);
  return GetInfo();
}

void TextureWindow::MemoryItem::Describe(TypeBuilder<MemoryItem>& type) {
  // The argument types repeat the constructor's order, in which the name precedes the size, unlike
  // the order of the fields.
  type.ScriptName("TextureWindow.MemoryItem")
      .Constructor<std::string, std::string, int64_t, std::string>()
      .PublicField("size", &MemoryItem::size)
      .PublicField("name", &MemoryItem::name)
      .PublicField("bytes", &MemoryItem::bytes)
      .PublicField("log", &MemoryItem::log)
      .Property("InstanceID", &MemoryItem::InstanceID, &MemoryItem::SetInstanceID);
}

// The strings are the names that scripts use, so renaming a C++ member must leave them alone.
// `CompareList` has two overloads, and the cast picks the one without arguments. Only
// `useProfiler` and `showDetails` are given a setter.
void TextureWindow::Describe(TypeBuilder<TextureWindow>& type) {
  type.Constant("RGBA_PIXEL_SIZE", RGBA_PIXEL_SIZE)
      .Constant("VERT_SIZE", VERT_SIZE)
      .Static("Update", &Update)
      .Static("DoUpdate", &DoUpdate)
      .Static("CollectAll", &CollectAll)
      .Static("Collect", &Collect)
      .Static("FormatBytes", &FormatBytes)
      .Static("GetInfo", &GetInfo)
      .Static("GetGraphicMemoryInfo", &GetGraphicMemoryInfo)
      .Static("OnGUI", &OnGUI)
      .Static("SaveList", &SaveList)
      .Static("CompareList", static_cast<void (*)()>(&CompareList))
      .Static("SaveAssetBundleLeak", &SaveAssetBundleLeak)
      .Static("GetAssetBundleLeak", &GetAssetBundleLeak)
      .StaticProperty("useProfiler", &Figure<&Fields::useProfiler>, [](bool value) { Data().useProfiler = value; })
      .StaticProperty("showDetails", &Figure<&Fields::showDetails>, [](bool value) { Data().showDetails = value; })
      .StaticProperty("curTexureTotalCount", &Figure<&Fields::curTexureTotalCount>)
      .StaticProperty("curMeshTotalCount", &Figure<&Fields::curMeshTotalCount>)
      .StaticProperty("curMatTotalCount", &Figure<&Fields::curMatTotalCount>)
      .StaticProperty("curGameobjTotalCount", &Figure<&Fields::curGameobjTotalCount>)
      .StaticProperty("curShaderTotalCount", &Figure<&Fields::curShaderTotalCount>)
      .StaticProperty("curBundleTotalCount", &Figure<&Fields::curBundleTotalCount>)
      .StaticProperty("curTotalBytes", &Figure<&Fields::curTotalBytes>)
      .StaticProperty("curTotalTextureBytes", &Figure<&Fields::curTotalTextureBytes>)
      .StaticProperty("curTotalMeshBytes", &Figure<&Fields::curTotalMeshBytes>)
      .StaticProperty("curTotalShaderBytes", &Figure<&Fields::curTotalShaderBytes>)
      .StaticProperty("curTotalBundleBytes", &Figure<&Fields::curTotalBundleBytes>)
      .StaticProperty("curTotalMatBytes", &Figure<&Fields::curTotalMatBytes>)
      .StaticProperty("curTotalGameObjectBytes", &Figure<&Fields::curTotalGameObjectBytes>)
      .StaticProperty("curPssBytes", &Figure<&Fields::curPssBytes>)
      .StaticProperty("textureList", &Figure<&Fields::textureList>)
      .StaticProperty("meshList", &Figure<&Fields::meshList>)
      .StaticProperty("gameobjList", &Figure<&Fields::gameobjList>)
      .StaticProperty("shaderList", &Figure<&Fields::shaderList>)
      .StaticProperty("bundleList", &Figure<&Fields::bundleList>)
      .StaticProperty("materialList", &Figure<&Fields::materialList>)
      .StaticProperty("totalBytes", &Figure<&Fields::totalBytes>)
      .StaticProperty("totalPssBytes", &Figure<&Fields::totalPssBytes>)
      .StaticProperty("frameTimeStamp", &Figure<&Fields::frameTimeStamp>);
}

}  // namespace Halcyra
