/*
 * Dresses a character by swapping the mesh, bones and materials of its body, face, hair and
 * PiaoDai renderers for those of another model. OnCreate builds two maps, from bone name to
 * transform and from part type to renderer, and the later calls depend on both. Change does the
 * swap: it translates the new mesh's bones into the character's own by name, takes materials from
 * the new part's render list, and updates the level-of-detail renderer too. Dyeing and texture
 * changes work on the cloned materials that MaterialMgr returns. Bone arrays come from a pool
 * shared by all instances.
 */
#include "actors/skins/ChangeSkin.h"

#include <charconv>
#include <functional>

#include "actors/render/ActorRender.h"
#include "core/logging/LogSystem.h"
#include "engine/application/Preferences.h"
#include "engine/base/Error.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LodGroup.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/materials/MaterialMgr.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& SkinLog() { return LogSystem::GetLogger("ChangeSkin"); }

bool EndsWith(const std::string& text, std::string_view end) { return text.ends_with(end); }

// An inactive transform is skipped together with its subtree, and the first transform with a name
// keeps it.
void AddActiveTransforms(OrderedMap<std::string, Ref<Transform>>& map, Transform& transform) {
  if (!transform.GetGameObject().ActiveInHierarchy()) return;
  map.try_emplace(transform.Name(), &transform);
  for (Transform* child : transform.Children()) AddActiveTransforms(map, *child);
}

/// The material of a render-list entry at a material quality.
Ref<Material> AtQuality(const ActorRender::RenderItem& entry, int quality) {
  // Only the PBR quality has a fallback, to the high material. The others return their own entry
  // even when it is empty, and an unknown quality gives none.
  switch (quality) {
    case ChangeSkin::MATERIAL_QUALITY_PBR:
      return entry.pbrMaterial ? entry.pbrMaterial : entry.highMaterial;
    case ChangeSkin::MATERIAL_QUALITY_UI:
      return entry.uiMaterial;
    case ChangeSkin::MATERIAL_QUALITY_HIGH:
      return entry.highMaterial;
    case ChangeSkin::MATERIAL_QUALITY_LOW:
      return entry.lowMaterial;
    default:
      return {};
  }
}

// Reads one colour channel as 0 to 1: "80" is 128, giving about 0.502. Spaces around the digits
// are dropped, but what remains must be hexadecimal to its last character, so "G0" or a blank pair
// throws. `whole` serves only the error text.
float HexByte(std::string_view pair, const std::string& whole) {
  while (!pair.empty() && std::isspace(static_cast<unsigned char>(pair.front()))) pair.remove_prefix(1);
  while (!pair.empty() && std::isspace(static_cast<unsigned char>(pair.back()))) pair.remove_suffix(1);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
  if (pair.empty() || error != std::errc() || end != pair.data() + pair.size()) {
    throw Error(fmt::format("The colour text {} is not hexadecimal.", whole));
  }
  return static_cast<float>(value) / 255.0F;
}

}  // namespace

std::vector<ChangeSkin::BoneArray>& ChangeSkin::useBonesPool() {
  static std::vector<BoneArray> pool;
  return pool;
}

// The result can be longer than `len`: pooled arrays have kPooledBones slots whatever was asked,
// and the slots past `len` are empty. Only a longer request gets an array of its exact size.
ChangeSkin::BoneArray ChangeSkin::GetUseBonesArray(int len) {
  if (len > static_cast<int>(kPooledBones)) return BoneArray(static_cast<size_t>(len));
  std::vector<BoneArray>& pool = useBonesPool();
  if (pool.empty()) return BoneArray(kPooledBones);
  BoneArray array = std::move(pool.back());
  pool.pop_back();
  return array;
}

// Oversized arrays are dropped instead of pooled. The others are emptied first, because Change
// writes only the slots whose bone it finds and relies on the rest being empty; this also stops
// the pool from holding on to transforms.
void ChangeSkin::ReleaseUseBonesArray(BoneArray array) {
  if (array.size() > kPooledBones) return;
  for (Ref<Transform>& slot : array) slot = {};
  useBonesPool().push_back(std::move(array));
}

void ChangeSkin::ClearBoneArray() { useBonesPool().clear(); }

// Reads red, green, blue and alpha, two digits each. Short text is filled up with F, so "FF8000"
// becomes "FF8000FF", an opaque orange; characters past the eighth are ignored. Empty text is
// opaque black, and a leading "#" throws, since it falls into the first pair.
Color ChangeSkin::HexToColor(const std::string& hex) {
  if (hex.empty()) return {0, 0, 0, 1};
  std::string text = hex;
  if (text.size() < 8) text.resize(8, 'F');
  const std::string_view view(text);
  return {HexByte(view.substr(0, 2), hex), HexByte(view.substr(2, 2), hex), HexByte(view.substr(4, 2), hex),
          HexByte(view.substr(6, 2), hex)};
}

bool ChangeSkin::IsArtMode() { return Preferences::HasKey("develop_mode") && Preferences::GetInt("develop_mode") == 2; }

void ChangeSkin::OnCreate() {
  const std::vector<SkinnedMeshRenderer*> renderers = GetComponentsInChildren<SkinnedMeshRenderer>(true);
  // A missing child, or one without a skinned mesh, gives null, and Change then skips the
  // level-of-detail step for that part.
  const auto lod = [this](std::string_view path) -> Ref<SkinnedMeshRenderer> {
    Transform* child = GetTransform().Find(path);
    return child ? child->GetGameObject().GetComponent<SkinnedMeshRenderer>() : nullptr;
  };
  bodyLODMesh = lod("Body_LOD");
  hairLODMesh = lod("Hair_LOD");
  faceLODMesh = lod("Face_LOD");
  piaodaiLODMesh = lod("PiaoDai_LOD");
  BuidBonesMap(renderers);
  BuildSkinMap(renderers);
  isArtMode = IsArtMode();
}

// The active hierarchy goes in first and so has precedence; the renderers' bones then add only
// names not yet known, such as those under inactive transforms.
void ChangeSkin::BuidBonesMap(const std::vector<SkinnedMeshRenderer*>& renderers) {
  boneDic.clear();
  AddActiveTransforms(boneDic, GetTransform());
  for (SkinnedMeshRenderer* renderer : renderers) {
    for (const Ref<Transform>& bone : renderer->Bones()) {
      if (!bone) {
        SkinLog().LogError("需要处理的部位:" + renderer->GetGameObject().Name());
        continue;
      }
      boneDic.try_emplace(bone->Name(), bone);
    }
  }
}

void ChangeSkin::BuildSkinMap(const std::vector<SkinnedMeshRenderer*>& renderers) {
  skinDic.clear();
  for (SkinnedMeshRenderer* renderer : renderers) {
    const std::string& name = renderer->GetGameObject().Name();
    // The endings are case-sensitive, and a name with none of the three counts as Body. The first
    // renderer of each type is kept, so the order of `renderers` matters.
    const SkinType key = EndsWith(name, "Hair")      ? SkinType::Hair
                         : EndsWith(name, "Face")    ? SkinType::Face
                         : EndsWith(name, "PiaoDai") ? SkinType::PiaoDai
                                                     : SkinType::Body;
    skinDic.try_emplace(key, renderer);
  }
}

Ref<SkinnedMeshRenderer> ChangeSkin::Part(SkinType type) const {
  const auto found = skinDic.find(type);
  return found == skinDic.end() ? Ref<SkinnedMeshRenderer>() : found->second;
}

// Puts render entry `index` of the new part on `oldRenderer`. A null renderer or part changes
// nothing.
void ChangeSkin::Change(const Ref<SkinnedMeshRenderer>& oldRenderer, const Ref<ActorRender>& newPartAR,
                        const Ref<SkinnedMeshRenderer>& lodRenderer, int index, const std::string& name) {
  if (!oldRenderer || !newPartAR) return;
  // Comes before the new part is checked, so it takes place even when that part turns out to have
  // no skinned mesh.
  MaterialMgr::Instance().ResumeSharedMaterials(oldRenderer.Get());

  const std::vector<SkinnedMeshRenderer*> parts = newPartAR->GetComponentsInChildren<SkinnedMeshRenderer>();
  if (parts.empty()) {
    SkinLog().LogError("替换的模型有问题");
    return;
  }
  SkinnedMeshRenderer* source = parts.front();
  // `name` matters only when the part has several meshes; if none ends with it, the first mesh
  // stays chosen.
  if (parts.size() >= 2 && !name.empty()) {
    for (SkinnedMeshRenderer* part : parts) {
      if (EndsWith(part->GetGameObject().Name(), name)) {
        source = part;
        break;
      }
    }
  }

  // The new mesh addresses its bones by index, so the character's bones are laid out in the
  // source's order, not in their own.
  const std::vector<Ref<Transform>>& sourceBones = source->Bones();
  BoneArray bones = GetUseBonesArray(static_cast<int>(sourceBones.size()));
  bool complete = true;
  for (size_t j = 0; j < sourceBones.size(); ++j) {
    // An empty source bone has no name to look up: its slot stays empty.
    const auto found = sourceBones[j] ? boneDic.find(sourceBones[j]->Name()) : boneDic.end();
    if (found == boneDic.end()) {
      complete = false;
    } else {
      bones[j] = found->second;
    }
  }
  // Unknown bones are reported once for the whole part, and the swap goes on with their slots
  // empty.
  if (!complete)
    SkinLog().LogError("该模型的bone, 比初始模型的多，找美术检查资源:" + newPartAR->GetGameObject().Name());

  ActorRender* render = GetGameObject().GetComponent<ActorRender>();
  if (!render) throw Error("ChangeSkin needs an ActorRender on its object.");
  const std::vector<ActorRender::RenderItem>& list = *newPartAR->GetRenderList();
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    // The array goes back to the pool before the throw, which would otherwise skip the release at
    // the end.
    ReleaseUseBonesArray(std::move(bones));
    throw Error(fmt::format("The part {} has no render entry {}.", newPartAR->GetGameObject().Name(), index));
  }
  // A copy, so the materials chosen below do not depend on what UpdateRender does to a render
  // list.
  const ActorRender::RenderItem entry = list[static_cast<size_t>(index)];
  render->UpdateRender(oldRenderer, entry.pbrMaterial, entry.uiMaterial, entry.highMaterial, entry.lowMaterial);
  const Ref<Material> material = AtQuality(entry, render->GetMaterialQuality());

  oldRenderer->SetBones(bones);
  oldRenderer->SetSharedMesh(source->SharedMesh());
  // The part ends up with exactly one material, whatever number it had before.
  oldRenderer->SetSharedMaterials({material});
  if (render->GetIsChangeVirtualLightDir()) render->ChangeVirtualLightDir();

  // A part without a LodGroup empties the level-of-detail renderer, so that it does not go on
  // showing the previous part. With a group, the first renderer of its second level is the source;
  // a group with fewer levels leaves the renderer as it was.
  if (lodRenderer) {
    const LodGroup* group = newPartAR->GetGameObject().GetComponent<LodGroup>();
    if (!group) {
      lodRenderer->SetSharedMaterials({});
      lodRenderer->SetSharedMesh({});
      lodRenderer->SetBones({});
    } else if (group->Levels().size() >= 2 && !group->Levels()[1].renderers.empty() &&
               group->Levels()[1].renderers.front()) {
      // A first renderer that is not skinned gives no target; the level-of-detail renderer is left alone then.
      Renderer* first = group->Levels()[1].renderers.front().Get();
      if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(first)) ChangeLOD(lodRenderer, skinned, bones);
    }
  }
  ReleaseUseBonesArray(std::move(bones));
}

// Takes the bone array made for the full mesh, so the target's mesh must use the same bone order.
void ChangeSkin::ChangeLOD(const Ref<SkinnedMeshRenderer>& lodRenderer, const Ref<SkinnedMeshRenderer>& targetRenderer,
                           const BoneArray& bones) {
  if (!lodRenderer || !targetRenderer) return;
  MaterialMgr::Instance().ResumeSharedMaterials(lodRenderer.Get());
  lodRenderer->SetSharedMaterials(targetRenderer->SharedMaterials());
  lodRenderer->SetSharedMesh(targetRenderer->SharedMesh());
  lodRenderer->SetBones(bones);
}

// The body uses render entry 0 and PiaoDai entry 1. With one entry there is nothing to show for
// the latter, so its object is hidden; with two or more it is shown and swapped. A null part
// leaves the body as it is and only shows the object again.
void ChangeSkin::ChangeBody(const Ref<ActorRender>& newPartAR) {
  Change(Part(SkinType::Body), newPartAR, bodyLODMesh, 0, "");
  if (!piaodaiObj) return;
  if (!newPartAR) {
    piaodaiObj->SetActive(true);
  } else if (newPartAR->GetRenderList()->size() >= 2) {
    piaodaiObj->SetActive(true);
    Change(Part(SkinType::PiaoDai), newPartAR, piaodaiLODMesh, 1, "PiaoDai");
  } else {
    piaodaiObj->SetActive(false);
  }
}

void ChangeSkin::ChangeFace(const Ref<ActorRender>& newPartAR) {
  Change(Part(SkinType::Face), newPartAR, faceLODMesh, 0, "");
}

void ChangeSkin::ChangeHair(const Ref<ActorRender>& newPartAR) {
  Change(Part(SkinType::Hair), newPartAR, hairLODMesh, 0, "");
}

// A number that matches no mapped part does nothing. The texts are parsed only when a clone with
// the dye keyword is reached, so bad text throws only then, and an empty text dyes black.
void ChangeSkin::ChangePartColor(int part_type, const std::string& byeStr, const std::string& secondaryStr) {
  const Ref<SkinnedMeshRenderer> part = Part(static_cast<SkinType>(part_type));
  if (!part) return;
  for (const Ref<Material>& clone : MaterialMgr::Instance().GetClonedMaterials(part.Get())) {
    if (!clone || !clone->IsKeywordEnabled("ENABLE_DYE")) continue;
    clone->SetColor("_DyeMaskColor", HexToColor(byeStr));
    clone->SetColor("_SecondaryDyeMaskColor", HexToColor(secondaryStr));
  }
}

// The clones are fetched before the image is tested, so a null image still makes that call and
// only leaves the textures alone.
void ChangeSkin::ColorByTex(SkinType type, const Ref<Texture>& image) {
  const Ref<SkinnedMeshRenderer> part = Part(type);
  if (!part) return;
  const MaterialMgr::MaterialList clones = MaterialMgr::Instance().GetClonedMaterials(part.Get());
  if (!image) return;
  for (const Ref<Material>& clone : clones) {
    if (clone) clone->SetTexture("_MainTex", image);
  }
}

// Goes past the render list, so the next Change of this part puts a list material back.
void ChangeSkin::ChangeMat(SkinType type, const Ref<Material>& mat) {
  const Ref<SkinnedMeshRenderer> part = Part(type);
  if (mat && part) part->SetSharedMaterial(mat);
}

void ChangeSkin::Destroy() {
  for (const auto& [type, renderer] : skinDic) MaterialMgr::Instance().ResumeSharedMaterials(renderer.Get());
}

// Applies the objects set in the fields. One without an ActorRender gives a null part, which
// leaves the face and hair untouched and, for the body, only shows piaodaiObj.
void ChangeSkin::OnValidate() {
  const auto first = [](const Ref<GameObject>& object) -> Ref<ActorRender> {
    const std::vector<ActorRender*> renders = object->GetComponentsInChildren<ActorRender>(true);
    return renders.empty() ? nullptr : renders.front();
  };
  if (bodyObj) ChangeBody(first(bodyObj));
  if (faceObj) ChangeFace(first(faceObj));
  if (hairObj) ChangeHair(first(hairObj));
}

void ChangeSkin::Describe(TypeBuilder<ChangeSkin>& type) {
  type.Constant("MATERIAL_QUALITY_PBR", MATERIAL_QUALITY_PBR)
      .Constant("MATERIAL_QUALITY_UI", MATERIAL_QUALITY_UI)
      .Constant("MATERIAL_QUALITY_HIGH", MATERIAL_QUALITY_HIGH)
      .Constant("MATERIAL_QUALITY_LOW", MATERIAL_QUALITY_LOW)
      .PublicField("bodyObj", &ChangeSkin::bodyObj)
      .PublicField("faceObj", &ChangeSkin::faceObj)
      .PublicField("hairObj", &ChangeSkin::hairObj)
      .PublicField("piaodaiObj", &ChangeSkin::piaodaiObj)
      .PublicField("bodyLODMesh", &ChangeSkin::bodyLODMesh)
      .PublicField("hairLODMesh", &ChangeSkin::hairLODMesh)
      .PublicField("faceLODMesh", &ChangeSkin::faceLODMesh)
      .PublicField("piaodaiLODMesh", &ChangeSkin::piaodaiLODMesh)
      .ReadOnly("boneDic", &ChangeSkin::boneDic)
      .ReadOnly("skinDic", &ChangeSkin::skinDic)
      .ReadOnly("isArtMode", &ChangeSkin::isArtMode)
      .Method("Change", &ChangeSkin::Change)
      .Method("ChangeBody", &ChangeSkin::ChangeBody)
      .Method("ChangeFace", &ChangeSkin::ChangeFace)
      .Method("ChangeHair", &ChangeSkin::ChangeHair)
      .Method("ChangeBodyColorByTex", &ChangeSkin::ChangeBodyColorByTex)
      .Method("ChangeHairColorByTex", &ChangeSkin::ChangeHairColorByTex)
      .Method("ChangeFaceColorByTex", &ChangeSkin::ChangeFaceColorByTex)
      .Method("ChangeBodyMat", &ChangeSkin::ChangeBodyMat)
      .Method("ChangeHairMat", &ChangeSkin::ChangeHairMat)
      .Method("ChangeFaceMat", &ChangeSkin::ChangeFaceMat)
      .Method("ChangePartColor", &ChangeSkin::ChangePartColor)
      .Static("ClearBoneArray", &ChangeSkin::ClearBoneArray)
      .Static("HexToColor", &ChangeSkin::HexToColor)
      .Static("IsArtMode", &ChangeSkin::IsArtMode);
}

}  // namespace Halcyra
