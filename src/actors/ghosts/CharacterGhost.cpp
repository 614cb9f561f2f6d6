/*
 * Runs one trail at a time over lists of ghosts kept per kind. ShowGhost picks the list, rewinds
 * the index and sets the end time; each late update then places a ghost if the interval has
 * passed, fades those already placed, and hides them all once the end time is reached. The lists
 * outlive the trail, so a slot is baked once and afterwards only moved and shown again. A kind of
 * -1 or an empty current list means that no trail runs, and all times are real time.
 */
#include "actors/ghosts/CharacterGhost.h"

#include <algorithm>
#include <string>

#include "core/logging/LogSystem.h"
#include "engine/application/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/PropertyId.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& GhostLog() { return LogSystem::GetLogger("CharacterGhost"); }

void SetShown(const CharacterGhost::GhostInfo& info, bool shown) {
  if (info.ghost) info.ghost->SetActive(shown);
}

}  // namespace

CharacterGhost& CharacterGhost::Bind(GameObject& go) { return go.GetOrAddComponent<CharacterGhost>(); }

void CharacterGhost::OnStart() {
  // A renderer given before the start stays.
  if (!skinnedMeshRenderer) {
    // When no renderer is found, both references stay empty and PlaceGhost places nothing until
    // one is set.
    if (auto* found = GetGameObject().GetComponentInChildren<SkinnedMeshRenderer>()) {
      skinnedMeshRenderer = found;
      skinnedMeshTransform = &found->GetTransform();
    }
  }
  cachedTransform = &GetTransform();
  alphaNameId = PropertyId("_Alpha").Value();
}

void CharacterGhost::SetSkinnedMeshRenderer(const Ref<SkinnedMeshRenderer>& renderer) {
  // The running trail's ghosts go too, so the trail ends first.
  curGhostType = -1;
  EndTrail();
  skinnedMeshRenderer = renderer;
  skinnedMeshTransform = renderer ? Ref<Transform>(&renderer->GetTransform()) : Ref<Transform>();
  // Ghosts of every kind hold poses baked from the former mesh, so none may be reused.
  DestroyGhosts();
}

// Ghosts already made keep their copies of the former material; only those made later copy the new
// one.
void CharacterGhost::SetMaterial(const Ref<Material>& value) {
  if (material != value) material = value;
}

// The returned list is valid until the ghosts are destroyed, which a change of renderer also does.
const CharacterGhost::GhostList& CharacterGhost::Ghosts(int type) const {
  static const GhostList none;
  const auto found = ghostListDict.find(type);
  return found == ghostListDict.end() ? none : *found->second;
}

void CharacterGhost::ShowGhost(int type, int maxGhostNum, int maxConcurrentGhostNum, float timeInterval) {
  // The maximum itself is accepted: with 2, the kinds 0, 1 and 2 pass.
  if (type > maxGhostTypeNum) {
    GhostLog().LogError(Ref<Object>(this), "error ghost type, max:{0} type:{1}", maxGhostTypeNum, type);
    return;
  }
  EndTrail();
  std::shared_ptr<GhostList>& list = ghostListDict[type];
  if (!list) list = std::make_shared<GhostList>();

  curGhostIdx = 0;
  curGhostType = type;
  curGhostList = list;
  curMaxGhostNum = maxGhostNum;
  curMaxConcurrentGhostNum = maxConcurrentGhostNum;
  curShowMinGhostIdx = 0;
  // Zero makes the interval count as already over once real time exceeds it, so the first ghost
  // does not wait.
  ghostLastCreateTime = 0;
  ghostInterval = timeInterval;
  // With 5 ghosts at 0.2 s the trail ends after 0.8 s. Ghosts come at about 0, 0.2, 0.4 and 0.6,
  // and at 0.8 the end is tested before placing. With 1 ghost the trail ends at the next late
  // update, with none placed.
  hideGhostTime = Time::RealTime() + static_cast<float>(maxGhostNum - 1) * timeInterval;
}

void CharacterGhost::Stop(float time) {
  // The minimum lets a stop only shorten the trail. A time of 0 ends it at the next late update,
  // not within this call.
  if (curGhostType != -1 && curGhostList) hideGhostTime = std::min(hideGhostTime, Time::RealTime() + time);
}

// Gives up only this hold on the list; ghostListDict still owns it for the next trail of the kind.
// The kind is left for the caller to set.
void CharacterGhost::EndTrail() {
  if (curGhostList) {
    for (const GhostInfo& info : *curGhostList) SetShown(info, false);
  }
  curGhostList.reset();
}

void CharacterGhost::OnLateUpdate() {
  if (curGhostType == -1 || !curGhostList) return;
  const float now = Time::RealTime();
  if (now >= hideGhostTime) {
    curGhostType = -1;
    EndTrail();
    return;
  }
  // At most one ghost is placed per update, and missed ones are not made up: a gap of 0.5 s at an
  // interval of 0.2 s still gives one.
  if (curGhostIdx < curMaxGhostNum && now - ghostLastCreateTime >= ghostInterval) PlaceGhost(now);

  const GhostList& list = *curGhostList;
  // The list may be longer than this trail has come, with hidden ghosts of an earlier one at its
  // end; those are not faded.
  const size_t placed = std::min(list.size(), static_cast<size_t>(std::max(curGhostIdx, 0)));
  for (size_t i = 0; i < placed; ++i) {
    // At a factor of 2.5, a ghost 0.1 s old has alpha 0.75, and from 0.4 s on it stays at 0. It
    // remains active until the trail ends.
    const float alpha = std::clamp(1 - (now - list[i].ShowTime) * speedFactor, 0.0F, 1.0F);
    if (list[i].Material) list[i].Material->SetFloat(alphaNameId, alpha);
  }
}

void CharacterGhost::PlaceGhost(float now) {
  // Without a mesh to copy or a material to copy it in, nothing is placed and the trail waits.
  if (!skinnedMeshRenderer || !skinnedMeshTransform || !material) return;
  GhostList& list = *curGhostList;
  const auto index = static_cast<size_t>(curGhostIdx);
  // Reuse needs both the object and its material copy; if either has gone, the slot is made anew.
  if (index < list.size() && list[index].ghost && list[index].Material) {
    GhostInfo& info = list[index];
    info.Material->SetFloat(alphaNameId, 1);
    info.ShowTime = now;
    info.ghost->SetActive(true);
    info.ghost->GetTransform().SetPositionAndRotation(skinnedMeshTransform->Position(),
                                                      skinnedMeshTransform->Rotation());
  } else {
    if (index >= list.size()) list.resize(index + 1);
    MakeGhost(list[index], curGhostIdx, now);
  }
  ghostLastCreateTime = now;
  ++curGhostIdx;
}

void CharacterGhost::MakeGhost(GhostInfo& info, int index, float now) {
  Release(info);  // A ghost whose object died with its parent or scene.
  const Ref<GameObject> ghost = Create<GameObject>("ghost" + std::to_string(index));
  if (root) ghost->GetTransform().SetParent(root.Get(), false);
  auto& filter = ghost->AddComponent<MeshFilter>();
  auto& renderer = ghost->AddComponent<MeshRenderer>();
  renderer.SetCastShadows(false);
  renderer.SetReceiveShadows(false);
  const Ref<Mesh> mesh = Mesh::New();
  // Baking into a mesh of its own freezes the pose while the character moves on.
  skinnedMeshRenderer->BakeMesh(*mesh);
  filter.SetSharedMesh(mesh);
  // A copy for each ghost lets every one fade by its own age.
  const Ref<Material> copy = material->Copy();
  renderer.SetSharedMaterial(copy);
  ghost->GetTransform().SetPositionAndRotation(skinnedMeshTransform->Position(), skinnedMeshTransform->Rotation());
  // The alpha is not set here: the late update that placed the ghost goes on to set it to 1, its
  // age being 0.
  info = {.ghost = ghost, .Material = copy, .ShowTime = now, .mesh = mesh};
}

// The mesh and the material are destroyed apart from the object, so they go even when it is
// already gone. The emptied slot can be filled again.
void CharacterGhost::Release(GhostInfo& info) {
  if (info.mesh) DestroyImmediate(info.mesh);
  if (info.Material) Destroy(info.Material);
  if (info.ghost) Destroy(info.ghost);
  info = {};
}

void CharacterGhost::DestroyGhosts() {
  for (auto& [type, list] : ghostListDict) {
    for (GhostInfo& info : *list) Release(info);
  }
  ghostListDict.clear();
}

// Ghosts may stand outside this object's hierarchy, so they are destroyed explicitly.
void CharacterGhost::OnDestroy() {
  curGhostType = -1;
  curGhostList.reset();
  DestroyGhosts();
}

void CharacterGhost::GhostInfo::Describe(TypeBuilder<GhostInfo>& type) {
  type.ScriptName("CharacterGhost.GhostInfo")
      .ReadOnly("ghost", &GhostInfo::ghost)
      .ReadOnly("Material", &GhostInfo::Material)
      .ReadOnly("ShowTime", &GhostInfo::ShowTime);
}

void CharacterGhost::Describe(TypeBuilder<CharacterGhost>& type) {
  type.Field("skinnedMeshRenderer", &CharacterGhost::skinnedMeshRenderer)
      .Field("skinnedMeshTransform", &CharacterGhost::skinnedMeshTransform)
      .Field("root", &CharacterGhost::root)
      .Field("maxGhostTypeNum", &CharacterGhost::maxGhostTypeNum)
      .Field("curMaxGhostNum", &CharacterGhost::curMaxGhostNum)
      .Field("curMaxConcurrentGhostNum", &CharacterGhost::curMaxConcurrentGhostNum)
      .Field("ghostInterval", &CharacterGhost::ghostInterval)
      .Field("speedFactor", &CharacterGhost::speedFactor)
      .Field("material", &CharacterGhost::material)
      .Static("Bind", &CharacterGhost::Bind)
      .Method("SetSkinnedMeshRenderer", &CharacterGhost::SetSkinnedMeshRenderer)
      .Method("SetMaxGhostTypeNum", &CharacterGhost::SetMaxGhostTypeNum)
      .Method("SetSpeedFactor", &CharacterGhost::SetSpeedFactor)
      .Property("Material", &CharacterGhost::GetMaterial, &CharacterGhost::SetMaterial)
      .Property("Root", &CharacterGhost::GetRoot, &CharacterGhost::SetRoot)
      .Method("ShowGhost", &CharacterGhost::ShowGhost)
      .Method("Stop", &CharacterGhost::Stop);
}

}  // namespace Halcyra
