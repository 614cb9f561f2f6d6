/*
 * Makes renderers below a UI node behave like part of the canvas. Creation records the renderers
 * with their authored orders, and sorting, clipping, fading and culling all work from that record.
 * Material changes go through `Materials`, which clones on first need, so an effect that needs
 * none of them keeps its original materials. `JoinGroup` ties the node to its sorting group and to
 * the canvas transform that clipping needs, and runs again when the parent changes.
 */
#include "ui/game/effects/UIEffect.h"

#include <algorithm>
#include <cmath>

#include "core/layers/GameLayers.h"
#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/graphics/Material.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "scene/materials/MaterialMgr.h"
#include "ui/game/sorting/OverrideOrderGroupMgr.h"

namespace Halcyra {

using namespace Vell;

namespace {

const PropertyId& ClipKeyword() {
  static const PropertyId id = "ENABLE_CLIP_RECT";
  return id;
}

// Orders in `sortOrderList` are only compared with each other, so this lift never reaches a
// renderer.
constexpr int authoredOrderLift = 60000;
constexpr float alwaysPass = 8;

void SetLayerIfNamed(GameObject& object, int layer) {
  if (layer >= 0) object.SetLayer(layer);
}

}  // namespace

GameObject* UIEffect::GetTarget() const { return IsDestroyed() ? nullptr : &GetGameObject(); }

// With authored orders 0, 0, 5, 9, `order` 100 and `maxOrder` 103, the renderers get 100, 100,
// 101, 102 and `incOrder` is 2. A further distinct order would stay at 102 but still raise
// `incOrder` to 3.
void UIEffect::SetOverrideOrder(int order, int /*orderInterval*/, int maxOrder, int& incOrder) {
  incOrder = 0;
  // Built once from the recorded orders, because the renderers' own are overwritten below. While
  // no renderers are recorded the list stays empty and a later call tries again.
  if (sortOrderList.empty() && !renderDic.empty()) {
    for (const auto& [renderer, authored] : renderDic)
      sortOrderList.push_back({renderer, Math::AddSaturated(authored, authoredOrderLift)});
    std::ranges::stable_sort(sortOrderList, {}, &RendererItem::order);
  }
  if (sortOrderList.empty()) return;
  const int top = Math::AddSaturated(maxOrder, -1);
  int current = std::min(order, top);
  int last = sortOrderList.front().order;
  for (const RendererItem& item : sortOrderList) {
    Renderer* renderer = item.renderer.Get();
    // Skipped before the comparison, so a destroyed renderer causes no step itself.
    if (!renderer) continue;
    if (item.order != last) {
      current = std::min(current + 1, top);
      ++incOrder;
      last = item.order;
    }
    renderer->SetSortingOrder(Math::AddSaturated(current, orderOffset));
  }
}

void UIEffect::SetClipRect(const Rect& clipRect, bool validRect) {
  const Camera* camera = rootCamera.Get();
  const Transform* root = rootCanvasTransform.Get();
  if (!camera || !root) return;
  MaskableGraphic::SetClipRect(clipRect, validRect);
  if (!validRect) {
    // Goes through `materialList` rather than `Materials()`, so switching clipping off never
    // clones a material.
    for (const Ref<Material>& material : materialList) {
      if (material) material->DisableKeyword(ClipKeyword());
    }
    return;
  }
  isCliped = true;
  // Two opposite corners go from canvas space through world space to the screen. A rectangle at
  // (-100, -50) sized 200 by 100 uses (-100, -50) and (100, 50).
  const Vector3 first = camera->WorldToScreenPoint(root->TransformPoint({clipRect.x, clipRect.y, 0}));
  const Vector3 second =
      camera->WorldToScreenPoint(root->TransformPoint({clipRect.x + clipRect.width, clipRect.y + clipRect.height, 0}));
  static const PropertyId rectId = "_ClipRect";
  for (const Ref<Material>& material : Materials()) {
    if (!material) continue;
    material->EnableKeyword(ClipKeyword());
    material->SetVector(rectId, {first.x, first.y, second.x, second.y});
  }
}

void UIEffect::RevertLayer(Renderer* renderer) {
  if (renderer) renderer->GetGameObject().SetLayer(GameLayers::Default());
}

void UIEffect::PopulateMesh(UI::VertexBuilder& /*builder*/) {}

void UIEffect::OnCreate() {
  JoinGroup();
  const int layer = GameLayers::UIEffect1();
  for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) {
    SetLayerIfNamed(renderer->GetGameObject(), layer);
    // Records the authored order before `SetOverrideOrder` can replace it.
    renderDic.try_emplace(Ref(*renderer), renderer->SortingOrder());
  }
  // The handler captures `this`, so `OnDestroy` drops the subscription.
  cullStateChanged = OnCullStateChanged().Add([this](bool culled) { OnCullStateChange(culled); });
  if (const auto* canvas = GetComponentInParent<UI::Canvas>(true)) rootCamera = canvas->WorldCamera();
}

void UIEffect::OnEnable() {
  MaskableGraphic::OnEnable();
  ResetClip();
  // The groups must be gathered before `RefreshAlpha` multiplies their alphas.
  FillCanvasGroups();
  RefreshAlpha();
  if (isOffZTest) {
    static const PropertyId zTestId = "_ZTest";
    for (const Ref<Material>& material : Materials()) {
      if (material) material->SetFloat(zTestId, alwaysPass);
    }
  }
  // Real time has run on while it was off; the first step only takes note of the time.
  stamped = false;
}

void UIEffect::OnParentChanged() {
  MaskableGraphic::OnParentChanged();
  // Clears the clipping set under the former parent; a mask above the new one has to set it again.
  ResetClip();
  JoinGroup();
  // Comes after `JoinGroup`, so it marks the group just joined, not the one left.
  OverrideOrderGroupMgr::Instance().SetGroupCanvasDirty(groupCanvas.Get());
  FillCanvasGroups();
}

void UIEffect::OnCanvasGroupChanged() {
  MaskableGraphic::OnCanvasGroupChanged();
  RefreshAlpha();
}

void UIEffect::OnUpdate() {
  if (!isIgnoreTimeScale) {
    // Forgetting the stamp makes the first step after the option is switched on zero, not the
    // whole time it was off.
    stamped = false;
    return;
  }
  if (!gatheredParticleSystems) {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) particleSystems.emplace_back(*system);
    gatheredParticleSystems = true;
  }
  const float now = Time::RealTime();
  deltaTime = stamped ? now - timeAtLastFrame : 0;
  timeAtLastFrame = now;
  stamped = true;
  // Time is stamped above even while the game runs, so the first paused frame advances by one
  // frame only.
  if (std::abs(Time::TimeScale()) >= 1e-6F) return;
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (!system) continue;
    system->Simulate(deltaTime, false, false);
    system->Play(false);
  }
}

void UIEffect::OnDestroy() {
  // Must run while `groupCanvas` still names the group to leave. Without a manager there is
  // nothing to leave.
  if (auto* manager = OverrideOrderGroupMgr::Existing()) manager->RemoveFromGroup(groupCanvas.Get(), this);
  groupCanvas = {};
  rootCanvasTransform = {};
  cullStateChanged.Reset();
  canvasGroupList.clear();
}

void UIEffect::JoinGroup() {
  OverrideOrderGroupMgr& manager = OverrideOrderGroupMgr::Instance();
  // Leaves the old group first. With no canvas scaler above, both references stay empty and
  // `SetClipRect` does nothing.
  manager.RemoveFromGroup(groupCanvas.Get(), this);
  groupCanvas = {};
  rootCanvasTransform = {};
  Transform* scalerNode = NearestCanvasScalerNode(*this);
  if (!scalerNode) return;
  if (UI::Canvas* joined = manager.AddToGroup(this)) groupCanvas = *joined;
  rootCanvasTransform = *scalerNode;
}

void UIEffect::ResetClip() {
  if (!isCliped) return;
  isCliped = false;
  for (const Ref<Material>& material : materialList) {
    if (material) material->DisableKeyword(ClipKeyword());
  }
}

// Walks from this node to the root, passing over inactive objects.
void UIEffect::FillCanvasGroups() {
  canvasGroupList.clear();
  for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
    if (!node->GetGameObject().ActiveInHierarchy()) continue;
    for (UI::CanvasGroup* group : node->GetGameObject().GetComponents<UI::CanvasGroup>())
      canvasGroupList.emplace_back(*group);
  }
}

void UIEffect::RefreshAlpha() {
  float alpha = 1;
  for (const Ref<UI::CanvasGroup>& group : canvasGroupList) {
    if (group) alpha *= group->Alpha();
  }
  // Alphas of 0.5 and 0.8 give 0.4. The stored value starts at 1, so an effect that has never been
  // faded clones nothing here.
  if (alpha == canvasGroupAlpha) return;
  canvasGroupAlpha = alpha;
  static const PropertyId alphaId = "_AlphaMultiplier";
  for (const Ref<Material>& material : Materials()) {
    if (material) material->SetFloat(alphaId, alpha);
  }
}

void UIEffect::OnCullStateChange(bool culled) {
  // Looked up at each change, so particle systems added after creation are culled too; `renderDic`
  // holds only the earlier renderers.
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
    if (auto* renderer = system->GetComponent<ParticleRenderer>()) renderer->SetEnabled(!culled);
  }
  for (const auto& [renderer, authored] : renderDic) {
    if (renderer) renderer->SetEnabled(!culled);
  }
}

// Filled on the first call that finds a live renderer, then reused. Callers check each entry for
// null.
const std::vector<Ref<Material>>& UIEffect::Materials() {
  if (materialList.empty()) {
    MaterialMgr& materials = MaterialMgr::Instance();
    for (const auto& [renderer, authored] : renderDic) {
      if (renderer) materialList.push_back(materials.GetClonedMaterial(renderer.Get()));
    }
  }
  return materialList;
}

void UIEffect::Describe(TypeBuilder<UIEffect>& type) {
  type.PublicField("orderOffset", &UIEffect::orderOffset)
      .PublicField("isOffZTest", &UIEffect::isOffZTest)
      .PublicField("IsIgnoreTimeScale", &UIEffect::isIgnoreTimeScale)
      .Method("GetTarget", &UIEffect::GetTarget)
      .Method("SetOverrideOrder", &SetOverrideOrderForScript<UIEffect>)
      .Method("SetClipRect", &UIEffect::SetClipRect)
      .Static("RevertLayer", &UIEffect::RevertLayer)
      .Property("CanvasGroupAlpha", &UIEffect::CanvasGroupAlpha);
}

}  // namespace Halcyra
