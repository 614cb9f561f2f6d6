/*
 * Keeps the renderers of the shown object on the display layer and hands them back later. Before a
 * cull, the cache entries are marked unmet, the active hierarchy is walked, entries not met are
 * dropped, and the layer goes to the renderers that remain. The walk hands out record components
 * that note the former state; a reset or a disable ends those records, which puts that state back.
 */
#include "scene/display/UI3DDisplayCamera.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "scene/display/UI3DDisplayRecord.h"

namespace Halcyra {

using namespace Vell;

namespace {

bool HoldsRenderer(const UI3DDisplayCamera::RendererItem& item) {
  return item.Renderer && item.Record && item.Record->AttachRenderer();
}

}  // namespace

void UI3DDisplayCamera::SetDisplayObject(GameObject* value) {
  if (displayObject && displayObject.Get() != value) {
    ResetRenderer(displayObject->GetTransform());
    RemoveFromCache(displayObject->GetTransform());
  }
  // A shown object that others destroyed leaves only dead keys behind.
  std::erase_if(cache, [](const auto& entry) { return !entry.first; });
  displayObject = value;
}

void UI3DDisplayCamera::ResetRenderer(Transform& transform) {
  if (auto* record = transform.GetComponent<UI3DDisplayRecord>(); record && transform.GetComponent<Renderer>()) {
    record->Restore();
    DestroyImmediate(Ref<Object>(*record));
  }
  // The entry stays but loses its record, so if the object is still shown at the next cull, `Walk`
  // gives it a new one.
  if (const auto found = cache.find(Ref(transform)); found != cache.end()) found->second.Record = nullptr;
  for (int i = 0; i < transform.ChildCount(); ++i) ResetRenderer(transform.GetChild(i));
}

void UI3DDisplayCamera::RemoveFromCache(Transform& transform) {
  cache.erase(Ref(transform));
  for (int i = 0; i < transform.ChildCount(); ++i) RemoveFromCache(transform.GetChild(i));
}

void UI3DDisplayCamera::OnPreCull() {
  if (!displayObject) return;
  for (auto& [transform, item] : cache) item.IsExisted = false;
  Walk(displayObject->GetTransform(), true);
  std::erase_if(cache, [](const auto& entry) { return !entry.first || !entry.second.IsExisted; });
  for (auto& [transform, item] : cache) {
    // Repeated at the cull, so a changed `DisplayLayer` also reaches renderers that already have a
    // record; a layer of 33 becomes 33 & 31 = 1.
    if (HoldsRenderer(item)) item.Renderer->GetGameObject().SetLayer(LayerNumber());
  }
}

void UI3DDisplayCamera::OnDisable() {
  if (displayObject) ResetRenderer(displayObject->GetTransform());
}

void UI3DDisplayCamera::Walk(Transform& transform, bool root) {
  // An inactive child is skipped with all below it and drops out of the cache, while its record
  // stays on the object. The root is walked whatever its own flag says.
  if (!root && !transform.GetGameObject().ActiveSelf()) return;
  const auto [found, added] = cache.try_emplace(Ref(transform));
  RendererItem& item = found->second;
  if (added) {
    Renderer* renderer = transform.GetComponent<Renderer>();
    if (renderer && renderer->Enabled()) {
      item.Renderer = renderer;
      GiveRecord(item, transform);
    }
  } else if (item.Renderer && !(item.Record && item.Record->AttachRenderer())) {
    GiveRecord(item, transform);
  }
  item.IsExisted = true;
  // Walked by index: a renderer's callbacks may change the children.
  for (int i = 0; i < transform.ChildCount(); ++i) Walk(transform.GetChild(i), false);
}

void UI3DDisplayCamera::GiveRecord(RendererItem& item, Transform& transform) {
  GameObject& object = transform.GetGameObject();
  // A child that was inactive for a while comes back with its old record. Making another would
  // note the display layer as the original one.
  if (auto* existing = object.GetComponent<UI3DDisplayRecord>()) {
    item.Record = existing;
    return;
  }
  auto& record = object.AddComponent<UI3DDisplayRecord>();
  record.SetHideFlags(HideFlags::DontSave);
  // `Init` reads the object's layer, so it has to run before `SetLayer` below.
  record.Init(*item.Renderer, *this);
  item.Record = record;
  object.SetLayer(LayerNumber());
}

void UI3DDisplayCamera::Describe(TypeBuilder<UI3DDisplayCamera>& type) {
  type.Property("DisplayObject", &UI3DDisplayCamera::DisplayObject, &UI3DDisplayCamera::SetDisplayObject)
      .Property("DisplayLayer", &UI3DDisplayCamera::DisplayLayer, &UI3DDisplayCamera::SetDisplayLayer)
      .Method("ResetRenderer", &UI3DDisplayCamera::ResetRenderer)
      .Method("RemoveFromCache", &UI3DDisplayCamera::RemoveFromCache);
}

}  // namespace Halcyra
