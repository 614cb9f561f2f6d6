/*
 * Lets 3D renderers take part in a UI canvas by setting their layers, sorting orders and material
 * state for clipping and grey. Enabling clears old state, joins the order group of the canvas,
 * records the renderers and attach points below the object and follows the mask; disabling gives
 * them up through `Clear`. Objects added later come in through `OnAddGameobject` or are found by
 * the timed check of attach points. Sorting, clipping and grey all work on the one record of
 * renderers, which also keeps the sorting order each had when it was recorded.
 */
#include "ui/game/models/UI3DModel.h"

#include <algorithm>

#include "core/collections/ListPool.h"
#include "core/layers/GameLayers.h"
#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/graphics/Material.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "scene/attach/GameObjectAttach.h"
#include "scene/materials/MaterialMgr.h"
#include "scene/quality/QualityControlActive.h"
#include "ui/game/models/UI3DShadow.h"
#include "ui/game/sorting/OverrideOrderGroupMgr.h"

namespace Halcyra {

using namespace Vell;
using UI::Canvas;

namespace {

// Added to a particle renderer's recorded order for ranking only: one recorded at 5 ranks as
// 60005, after meshes with lower orders. The sum is not written to the renderer.
constexpr int particleOrderLift = 60000;
constexpr int transparentQueue = 3000;
constexpr float attachCheckInterval = 0.1F;  ///< Seconds of game time.

const PropertyId& ClipKeyword() {
  static const PropertyId id = "ENABLE_CLIP_RECT";
  return id;
}

/// The nearest model on the object or above it, inactive ones included.
UI3DModel* NearestModel(const GameObject& object, bool includeInactive) {
  return object.GetComponentInParent<UI3DModel>(includeInactive);
}

}  // namespace

GameObject* UI3DModel::GetTarget() const { return IsDestroyed() ? nullptr : &GetGameObject(); }

// Renderers with equal ranks share one sorting order, and each higher rank takes the next one, up
// to `maxOrder` - 1. With `order` 100, `maxOrder` 103 and meshes recorded at 0, 0, 5, 9 and 12,
// they get 100, 100, 101, 102 and 102, and `incOrder` is 3, since it counts steps even at the cap.
// With no live renderer it is 0 and nothing else changes.
void UI3DModel::SetOverrideOrder(int order, int /*orderInterval*/, int maxOrder, int& incOrder) {
  incOrder = 0;
  PooledList<RendererItem> items;
  for (const auto& [renderer, recorded] : renderOrignalOrderDic) {
    if (!renderer) continue;
    const bool isParticle = renderer->GetComponent<ParticleSystem>() != nullptr;
    items->push_back({renderer, Math::AddSaturated(recorded, isParticle ? particleOrderLift : 0)});
  }
  if (items->empty()) return;
  std::ranges::stable_sort(*items, {}, &RendererItem::order);
  const int top = Math::AddSaturated(maxOrder, -1);
  int current = std::min(order, top);
  int last = items->front().order;
  for (const RendererItem& item : *items) {
    if (!item.renderer) continue;
    if (item.order != last) {
      current = std::min(current + 1, top);
      ++incOrder;
      last = item.order;
    }
    item.renderer->SetSortingOrder(current);
  }

  const Canvas* group = groupCanvas.Get();
  if (!group) return;
  Transform* clearNode = group->GetTransform().Find("UIClearZDepth");
  if (!clearNode || clearNode->Parent() != &group->GetTransform()) return;
  clearNode->GetGameObject().SetActive(true);
  auto* clearCanvas = clearNode->GetGameObject().GetComponent<Canvas>();
  clearZDepthCanvas = clearCanvas ? Ref(*clearCanvas) : Ref<Canvas>();
  if (!clearCanvas) return;
  clearCanvas->SetOverrideSorting(true);
  // A group canvas at order 100 with an interval of 20 puts this canvas at 119.
  clearCanvas->SetSortingOrder(Math::AddSaturated(
      group->SortingOrder(), Math::AddSaturated(OverrideOrderGroupMgr::Instance().GroupCanvasOrderInterval(), -1)));
}

void UI3DModel::SetClipRect(const Rect& clipRect, bool validRect) {
  const Transform* root = rootCanvasTransform.Get();
  const Camera* camera = rootCamera.Get();
  if (!root || !camera || !isSupportClip) return;
  // The default `Vector4` stands for no clipping, so an invalid rectangle runs through the same
  // comparison and refresh, which then switches the clip keyword off.
  Vector4 next;
  if (validRect) {
    const Vector3 first = camera->WorldToScreenPoint(root->TransformPoint({clipRect.x, clipRect.y, 0}));
    const Vector3 second = camera->WorldToScreenPoint(
        root->TransformPoint({clipRect.x + clipRect.width, clipRect.y + clipRect.height, 0}));
    next = {first.x, first.y, second.x, second.y};
  }
  const Vector4 difference = next - curClipRect;
  if (Vector4::Dot(difference, difference) < 1e-10F) return;
  curClipRect = next;
  RefreshAllMaterials();
}

void UI3DModel::OnAddGameobject(GameObject* targetObj) {
  if (!targetObj) return;
  RecordRenderers(*targetObj);
  RecordAttaches(*targetObj);
  MarkGroupDirty();
  auto* animator = targetObj->GetComponentInChildren<Animator>(true);
  if (!animator) return;
  // `try_emplace` keeps the mode recorded first: adding the same object twice must not record
  // `AlwaysAnimate` as its own mode.
  animatorCullModeDic.try_emplace(Ref(*targetObj), animator->Culling());
  animator->SetCulling(AnimatorCulling::AlwaysAnimate);
}

// Searches the object itself and not the model's hierarchy, so the object may already have been
// moved away. Renderers are released only if they were recorded here, and an animator without a
// recorded mode gets `CullTransforms`.
void UI3DModel::OnRemoveGameObject(GameObject* targetObj) {
  if (!targetObj) return;
  for (Renderer* renderer : targetObj->GetComponentsInChildren<Renderer>(true)) {
    if (renderOrignalOrderDic.erase(Ref(*renderer)) > 0) Release(*renderer);
  }
  for (GameObjectAttach* attach : targetObj->GetComponentsInChildren<GameObjectAttach>(true))
    gameObjectAttaches.erase(Ref(*attach));
  auto* animator = targetObj->GetComponentInChildren<Animator>(true);
  AnimatorCulling culling = AnimatorCulling::CullTransforms;
  if (const auto recorded = animatorCullModeDic.find(Ref(*targetObj)); recorded != animatorCullModeDic.end()) {
    culling = recorded->second;
    animatorCullModeDic.erase(recorded);
  }
  if (animator) animator->SetCulling(culling);
}

void UI3DModel::SetIsGrey(bool value) {
  if (value == isGray) return;
  isGray = value;
  RefreshAllMaterials();
}

void UI3DModel::SetIsSupportClip(bool value) {
  if (value == isSupportClip) return;
  isSupportClip = value;
  FollowMask();
}

std::vector<Renderer*> UI3DModel::Renderers() const {
  std::vector<Renderer*> renderers;
  for (const auto& [renderer, recorded] : renderOrignalOrderDic) {
    if (renderer) renderers.push_back(renderer.Get());
  }
  return renderers;
}

Canvas* UI3DModel::GroupCanvas() const { return groupCanvas.Get(); }

void UI3DModel::OnCreate() {
  if (const auto* canvas = GetComponentInParent<Canvas>(true)) rootCamera = canvas->WorldCamera();
}

void UI3DModel::OnEnable() {
  RectBehaviour::OnEnable();
  // The callback hears this enable and is then forgotten.
  if (auto callback = animStateCallBack.Take()) callback(true);
  // `Clear` also resets grey and the clip rectangle, so grey has to be set again after each
  // enable. `JoinGroup` comes before `MarkGroupDirty`, which flags the canvas just joined.
  Clear();
  animatorCullModeDic.clear();
  JoinGroup();
  renderOrignalOrderDic.clear();
  RecordRenderers(GetGameObject());
  gameObjectAttaches.clear();
  RecordAttaches(GetGameObject());
  MarkGroupDirty();
  FollowMask();
}

void UI3DModel::OnDisable() {
  RectBehaviour::OnDisable();
  if (animStateCallBack) {
    // Copied, since the function may replace `animStateCallBack` while it runs. Unlike on enable,
    // it is not taken out here.
    const auto callback = animStateCallBack;
    callback(false);
  }
  Clear();
  // Also when clipping was switched off meanwhile: the mask must not keep a model that is gone.
  lastMask.Leave(*this);
  curClipRect = {};
}

void UI3DModel::OnUpdate() {
  if (Time::GameTime() - lastCheckChildTime < attachCheckInterval) return;
  // New arrivals are recorded first, so the cleanup after it can at once drop renderers that
  // belong to a nested model.
  if (!gameObjectAttaches.empty()) CheckAttaches();
  CleanUpRenderers();
  CleanUpAttaches();
}

void UI3DModel::OnParentChanged() {
  RectBehaviour::OnParentChanged();
  JoinGroup();
  MarkGroupDirty();
  FollowMask();
}

void UI3DModel::JoinGroup() {
  OverrideOrderGroupMgr& manager = OverrideOrderGroupMgr::Instance();
  // Leaves the old group while `groupCanvas` still names it. Without a scaler node above, the
  // model ends up in no group and without a root transform, and `SetClipRect` then does nothing.
  manager.RemoveFromGroup(groupCanvas.Get(), this);
  groupCanvas = {};
  rootCanvasTransform = {};
  Transform* scalerNode = NearestCanvasScalerNode(*this);
  if (!scalerNode) return;
  if (Canvas* joined = manager.AddToGroup(this)) groupCanvas = *joined;
  rootCanvasTransform = *scalerNode;
}

void UI3DModel::MarkGroupDirty() const { OverrideOrderGroupMgr::Instance().SetGroupCanvasDirty(groupCanvas.Get()); }

void UI3DModel::Clear() {
  // Runs first, because a renderer that now sits under another model must leave the record before
  // the release below resets its layer and materials.
  CleanUpRenderers();
  CleanUpAttaches();
  for (const auto& [attach, childCount] : gameObjectAttaches) {
    if (!attach) continue;
    if (auto* quality = attach->GetComponentInChildren<QualityControlActive>(true)) quality->ResetOverrideLevel();
  }
  gameObjectAttaches.clear();
  for (const auto& [renderer, recorded] : renderOrignalOrderDic) {
    if (renderer) Release(*renderer);
  }
  renderOrignalOrderDic.clear();
  if (auto* manager = OverrideOrderGroupMgr::Existing()) manager->RemoveFromGroup(groupCanvas.Get(), this);
  groupCanvas = {};
  rootCanvasTransform = {};
  lastCheckChildTime = 0;
  isGray = false;
  curClipRect = {};
}

// Returning true drops an entry without releasing its renderer. Entries of destroyed renderers are
// kept here, which is why the loops over the record test each one.
void UI3DModel::CleanUpRenderers() {
  renderOrignalOrderDic.EraseIf([&](const auto& entry) {
    Renderer* renderer = entry.first.Get();
    if (!renderer) return false;
    UI3DModel* nearest = NearestModel(renderer->GetGameObject(), true);
    if (!nearest) {
      if (!renderer->template GetComponentInParent<UI3DShadow>(true)) Release(*renderer);
      return false;
    }
    // Moved under another model, which now owns its state.
    return nearest != this;
  });
}

void UI3DModel::CleanUpAttaches() {
  gameObjectAttaches.EraseIf([&](const auto& entry) {
    const GameObjectAttach* attach = entry.first.Get();
    return attach && NearestModel(attach->GetGameObject(), false) != this;
  });
}

void UI3DModel::CheckAttaches() {
  lastCheckChildTime = Time::GameTime();
  // Collected first, since the second loop erases from the dictionary that this one walks. An
  // attach point recorded with 0 children counts as filled once it has 1, and erasing it keeps the
  // next check from handling it again.
  PooledList<GameObjectAttach*> arrived;
  for (const auto& [attach, childCount] : gameObjectAttaches) {
    if (attach && attach->GetTransform().ChildCount() > childCount) arrived->push_back(attach.Get());
  }
  for (GameObjectAttach* attach : *arrived) {
    gameObjectAttaches.erase(Ref(*attach));
    if (auto* quality = attach->GetComponentInChildren<QualityControlActive>(true)) quality->SetOverrideLevel(0);
    RecordRenderers(attach->GetGameObject());
  }
  if (!arrived->empty()) MarkGroupDirty();
}

void UI3DModel::RecordRenderers(const GameObject& object) {
  const int terrainLayer = GameLayers::UI3DTerrain();
  const int modelLayer = GameLayers::UI3D();
  const int effectLayer = GameLayers::UI3DEffect();
  for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(true)) {
    GameObject& owner = renderer->GetGameObject();
    // Terrain keeps its layer, and a negative layer number is not applied to the others.
    if (owner.Layer() != terrainLayer) {
      const bool isEffect = dynamic_cast<ParticleRenderer*>(renderer) || dynamic_cast<TrailRenderer*>(renderer);
      if (const int layer = isEffect ? effectLayer : modelLayer; layer >= 0) owner.SetLayer(layer);
    }
    // The first recorded order is kept. By a second call `SetOverrideOrder` may have written its
    // own value to the renderer, and that must not pass for the original.
    renderOrignalOrderDic.try_emplace(Ref(*renderer), renderer->SortingOrder());
    RefreshMaterials(*renderer);
  }
}

void UI3DModel::RecordAttaches(const GameObject& object) {
  for (GameObjectAttach* attach : object.GetComponentsInChildren<GameObjectAttach>(true))
    gameObjectAttaches.try_emplace(Ref(*attach), attach->GetTransform().ChildCount());
}

void UI3DModel::RefreshMaterials(Renderer& renderer) {
  static const PropertyId rectId = "_ClipRect";
  static const PropertyId postEffectKeyword = "ENABLE_POST_EFFECT";
  static const PropertyId postEffectTypeId = "_PostEffectType";
  constexpr float grey = 1;
  const bool hasClip = curClipRect != Vector4();
  for (const Ref<Material>& material : MaterialMgr::Instance().GetClonedMaterials(&renderer)) {
    if (!material) continue;
    // A queue of 2000 rises to 3000, while 3100 stays as it is.
    if (material->RenderQueue() < transparentQueue) material->SetRenderQueue(transparentQueue);
    if (isSupportClip) {
      material->SetKeyword(ClipKeyword(), hasClip);
      if (hasClip) material->SetVector(rectId, curClipRect);
    }
    material->SetKeyword(postEffectKeyword, isGray);
    if (isGray) material->SetFloat(postEffectTypeId, grey);
  }
}

void UI3DModel::RefreshAllMaterials() {
  for (const auto& [renderer, recorded] : renderOrignalOrderDic) {
    if (renderer) RefreshMaterials(*renderer);
  }
}

// The former layer is not recorded, so the owner goes to the default layer whatever it had before.
// Terrain was not moved by `RecordRenderers` and is left alone here too.
void UI3DModel::Release(Renderer& renderer) {
  GameObject& owner = renderer.GetGameObject();
  if (owner.Layer() != GameLayers::UI3DTerrain()) owner.SetLayer(GameLayers::Default());
  MaterialMgr::Instance().ResumeMaterialsKeywordsAndRenderQueue(&renderer);
}

void UI3DModel::FollowMask() {
  if (isSupportClip) lastMask.Follow(*this);
}

// `SetOverrideOrder` hands back its step count through a reference parameter and is registered
// through a wrapper; the other methods are registered directly.
void UI3DModel::Describe(TypeBuilder<UI3DModel>& type) {
  type.Field("isSupportClip", &UI3DModel::isSupportClip)
      .Method("GetTarget", &UI3DModel::GetTarget)
      .Method("OnAddGameobject", &UI3DModel::OnAddGameobject)
      .Method("OnRemoveGameObject", &UI3DModel::OnRemoveGameObject)
      .Method("SetAnimStateCallBack", &UI3DModel::SetAnimStateCallBack)
      .Method("SetClipSoftness", &UI3DModel::SetClipSoftness)
      .Method("SetIsGrey", &UI3DModel::SetIsGrey)
      .Method("SetIsSupportClip", &UI3DModel::SetIsSupportClip)
      .Method("SetOverrideOrder", &SetOverrideOrderForScript<UI3DModel>)
      .Method("SetClipRect", &UI3DModel::SetClipRect)
      .Property("IsGrey", &UI3DModel::IsGrey)
      .Property("IsSupportClip", &UI3DModel::IsSupportClip)
      .Property("CurClipRect", &UI3DModel::CurClipRect)
      .Property("GroupCanvas", &UI3DModel::GroupCanvas);
}

}  // namespace Halcyra
