/*
 * Turns what lies below one sorting canvas into a flat list of items in drawing order, groups the
 * items into batches and fills a mesh for each batch. Changes arrive as notes that mark a mesh,
 * the plan or the order as stale, and the update then works from the order inward, because a new
 * order forces a new plan and a new plan marks the meshes that no longer match. Drawing only reads
 * what the last update left, while the search for pointer targets refreshes the order by itself.
 */
#include "engine/ui/canvas/CanvasBatcher.h"

#include <algorithm>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderState.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/masks/Mask.h"

namespace Vell::UI {
namespace {

/// How many batches back a graphic looks for one to join.
constexpr size_t LookBack = 32;
constexpr size_t MostVertices = 65535;
/// Texts change often, so their batches are kept small enough to fill again cheaply.
constexpr size_t MostTextVertices = 2048;
/// The area of a graphic that leaves the canvas's plane: it may cover anything.
constexpr Rect Everywhere(-1e30f, -1e30f, 2e30f, 2e30f);

Rect Union(const Rect& a, const Rect& b) {
  return Rect::MinMax(Vector2::Min(a.Min(), b.Min()), Vector2::Max(a.Max(), b.Max()));
}

// Touching edges count as covered, so an area that has not changed covers itself and asks for no
// new plan.
bool Covers(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

}  // namespace

// The stored index is trusted only if the item there still names this graphic, since another list
// may have written it. A negative index turns into a huge one in the cast and fails the size test.
void CanvasBatcher::NoteChange(Graphic& graphic) {
  if (orderStale) return;
  const auto index = static_cast<size_t>(graphic.itemIndex);
  if (index >= items.size() || items[index].graphic != &graphic) return InvalidateOrder();
  NoteChange(items[index]);
  // The item that ends a mask has a batch of its own, whose mesh holds the same shape.
  if (items[index].closingItem >= 0) NoteChange(items[items[index].closingItem]);
}

void CanvasBatcher::NoteChange(const Item& item) {
  const bool shows = Shows(item);
  if (item.batch >= 0) batches[item.batch].stale = true;
  // The first test must stay first: it catches a shown item without a batch, which would otherwise
  // be looked up at -1. With a reserved area from 0 to 100, a graphic now spanning 10 to 90 only
  // has its mesh refilled, while one spanning 10 to 110 needs a new plan.
  if (shows != (item.batch >= 0) ||
      (shows && (StateOf(item) != batches[item.batch].state || !Covers(item.reserved, AreaOf(item))))) {
    planStale = true;
  }
}

void CanvasBatcher::FindCandidates(Vector2 screenPoint, std::vector<Graphic*>& candidates) {
  RefreshOrder();
  candidates.clear();
  // Without a point on the canvas, the search area is everywhere and no target is ruled out by
  // place. The point (50, 20) gives the square from (49, 19) to (51, 21).
  const auto point = ScreenPoints::ToLocal(canvas.RootCanvas().GetRectTransform(), screenPoint, canvas.EventCamera());
  // A unit's margin covers what snapping to pixels has moved a graphic by.
  const Rect around = point ? Rect(*point - Vector2::One, Vector2::One * 2) : Everywhere;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    Graphic* graphic = item->graphic.Get();
    // The item that ends a mask is skipped, or the mask's graphic would be listed twice.
    if (!graphic || !graphic->raycastTarget || item->stencil.role == StencilUse::Role::Lower) continue;
    // The bounds of a queued graphic are not relied on, so it is offered wherever the point lies.
    if (graphic->queued || AreaOf(*item).Overlaps(around)) candidates.push_back(graphic);
  }
}

void CanvasBatcher::RefreshOrder() {
  if (std::exchange(orderStale, false)) {
    items.clear();
    Collect(canvas.GetTransform(), 0);
    // Filled items are indices into the old list, and the same numbers may now mean other
    // graphics. A planned batch has at least one item, so an empty list never matches and the mesh
    // is filled again.
    for (Batch& batch : batches) batch.filledItems.clear();
    planStale = true;
  }
}

// Goes depth first, a node's own graphics before its children, so later items are drawn over
// earlier ones. A nested canvas that is disabled or sorts by itself ends the branch.
void CanvasBatcher::Collect(const Transform& node, int stencilDepth) {
  if (!node.GetGameObject().ActiveInHierarchy()) return;
  const Canvas* nested = node.GetComponent<Canvas>();
  if (nested && nested != &canvas && (!nested->IsActiveAndEnabled() || nested->OverrideSorting())) return;

  Graphic* shape = nullptr;
  for (Component* component : node.GetGameObject().Components()) {
    if (!component->IsActiveAndEnabled() || !component->GetType().IsA(TypeOf<Graphic>())) continue;
    auto& graphic = static_cast<Graphic&>(*component);
    StencilUse stencil{.depth = graphic.ObeysMasks() ? stencilDepth : 0};
    // Only the first enabled graphic on the node becomes the mask's shape; later ones are ordinary
    // content at the outer depth.
    if (const Mask* mask = node.GetComponent<Mask>(); mask && mask->IsActiveAndEnabled() && !shape) {
      shape = &graphic;
      stencil = {stencilDepth, mask->ShowMaskGraphic() ? StencilUse::Role::Raise : StencilUse::Role::RaiseUnseen};
    }
    graphic.itemIndex = static_cast<int>(items.size());
    items.push_back({.graphic = graphic, .stencil = stencil});
  }
  for (const Transform* child : node.Children()) Collect(*child, shape ? stencilDepth + 1 : stencilDepth);
  // The closing item must follow all children. A mask at depth 0 raises the stencil to 1, its
  // children are drawn at depth 1, and this item brings it back to 0.
  if (shape) {
    items[shape->itemIndex].closingItem = static_cast<int>(items.size());
    items.push_back({.graphic = shape, .stencil = {stencilDepth, StencilUse::Role::Lower}});
  }
}

// A mask's shape follows the same rule: at zero alpha it joins no batch and leaves the stencil as
// it was.
bool CanvasBatcher::Shows(const Item& item) {
  const Graphic* graphic = item.graphic.Get();
  return graphic && graphic->HasSomethingToDraw() && graphic->groupAlpha * graphic->tint.a > 0;
}

DrawState CanvasBatcher::StateOf(const Item& item) {
  DrawState state = item.graphic->state;
  state.stencil = item.stencil;
  return state;
}

Rect CanvasBatcher::AreaOf(const Item& item) {
  return item.graphic->liesInCanvasPlane ? item.graphic->bounds : Everywhere;
}

void CanvasBatcher::Update() {
  RefreshOrder();
  if (std::exchange(planStale, false)) Plan();
  for (Batch& batch : std::span(batches).first(batchCount)) {
    if (batch.stale) Fill(batch);
  }
}

void CanvasBatcher::Plan() {
  batchCount = 0;
  for (size_t index = 0; index < items.size(); ++index) {
    Item& item = items[index];
    item.batch = -1;
    if (!Shows(item)) continue;
    item.reserved = AreaOf(item);
    const DrawState state = StateOf(item);
    item.batch = FindBatch(item, state);
    // Opening may move the batches in memory, so the reference below is taken only afterwards.
    if (item.batch < 0) item.batch = OpenBatch(state);
    Batch& batch = batches[item.batch];
    // A reused batch still has the bounds of its former items, which the first item must replace.
    batch.bounds = batch.items.empty() ? item.reserved : Union(batch.bounds, item.reserved);
    batch.vertexCount += item.graphic->mesh.Vertices().size();
    batch.items.push_back(static_cast<int>(index));
  }
  // An earlier mark is kept, since the same items may have changed colour or place.
  for (Batch& batch : std::span(batches).first(batchCount)) batch.stale |= batch.items != batch.filledItems;
  // Notes no longer reach an unused batch, so its mesh must not pass for current when it is opened
  // again.
  for (Batch& batch : std::span(batches).subspan(batchCount)) batch.filledItems.clear();
}

// Walks back from the newest batch and stops at one holding an overlapping graphic, as joining
// anything earlier would draw this item beneath it. That batch itself will still do, because its
// items keep their order. With 40 batches, indices 39 down to 8 are tried.
int CanvasBatcher::FindBatch(const Item& item, const DrawState& state) const {
  const size_t room = item.graphic->SnapsToPixels() ? MostTextVertices : MostVertices;
  const auto overlaps = [&](int other) { return items[other].reserved.Overlaps(item.reserved); };
  int found = -1;
  for (size_t index = batchCount; index > 0 && index + LookBack > batchCount; --index) {
    const Batch& batch = batches[index - 1];
    // The earliest batch that will do leaves the most room for what is drawn over this graphic.
    if (batch.state == state && batch.vertexCount + item.graphic->mesh.Vertices().size() <= room) {
      found = static_cast<int>(index) - 1;
    }
    if (batch.bounds.Overlaps(item.reserved) && std::any_of(batch.items.rbegin(), batch.items.rend(), overlaps)) break;
  }
  return found;
}

int CanvasBatcher::OpenBatch(const DrawState& state) {
  if (batchCount == batches.size()) batches.emplace_back();
  Batch& batch = batches[batchCount];
  batch.state = state;
  batch.items.clear();
  batch.vertexCount = 0;
  return static_cast<int>(batchCount++);
}

void CanvasBatcher::Fill(Batch& batch) {
  ShaderChannels channels = canvas.AdditionalShaderChannels();
  // The channels of all items are gathered first because the mesh is begun with one set for the
  // whole batch.
  for (const int index : batch.items) channels = channels | items[index].graphic->usedChannels;
  batch.mesh.Begin(channels);
  for (const int index : batch.items) {
    const Graphic& graphic = *items[index].graphic;
    batch.mesh.Append(graphic.mesh, graphic.toRoot, graphic.tint.WithAlpha(graphic.tint.a * graphic.groupAlpha));
  }
  batch.mesh.End();
  batch.filledItems = batch.items;
  batch.stale = false;
  ++CanvasSystem::Instance().batchFills;
}

void CanvasBatcher::Draw(bool ignoreDepth) {
  static const PropertyId depthTest("_UIZTest");
  const Matrix4x4& placement = canvas.RootCanvas().GetTransform().LocalToWorld();
  for (const Batch& batch : std::span(batches).first(batchCount)) {
    batch.state.WriteTo(properties);
    // Writing the state clears the shared block, so this must be set after it and again for each
    // batch.
    if (ignoreDepth) properties.SetInt(depthTest, static_cast<int>(Comparison::Always));
    Graphics::Draw({.mesh = batch.mesh.GetMesh(),
                    .material = batch.state.material.Get(),
                    .matrix = placement,
                    .properties = &properties});
  }
}

}  // namespace Vell::UI
