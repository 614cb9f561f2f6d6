/*
 * Keeps what a graphic draws up to date while redoing only the parts that changed. Setters and
 * engine callbacks record dirty bits through `Mark`, which puts the graphic in the canvas system's
 * queue once; `Refresh` later takes those bits, redoes the mesh, material, alpha or placement, and
 * reports to the batcher of the canvas in `drawnBy`. `JoinBatcher` sets that canvas when the
 * graphic is enabled or moves to another parent, and while there is none `Refresh` leaves the bits
 * for later.
 */
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/CanvasBatcher.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Modifiers.h"
#include "engine/ui/layout/Layout.h"

namespace Vell::UI {
namespace {

// A channel counts as used once a single vertex differs in it from a default vertex, so a mesh
// that leaves it at the default does not ask for it.
ShaderChannels ChannelsOf(const VertexBuilder& mesh) {
  constexpr Vertex Plain;
  ShaderChannels channels = ShaderChannels::None;
  for (const Vertex& vertex : mesh.Vertices()) {
    if (vertex.uv1 != Plain.uv1) channels = channels | ShaderChannels::TexCoord1;
    if (vertex.uv2 != Plain.uv2) channels = channels | ShaderChannels::TexCoord2;
    if (vertex.uv3 != Plain.uv3) channels = channels | ShaderChannels::TexCoord3;
    if (vertex.normal != Plain.normal) channels = channels | ShaderChannels::Normal;
    if (vertex.tangent != Plain.tangent) channels = channels | ShaderChannels::Tangent;
  }
  return channels;
}

/// The nearest multiple of a pixel. Halves go up, so that a length does not depend on where it starts.
float Snap(float units, float pixelsPerUnit) { return std::floor(units * pixelsPerUnit + 0.5f) / pixelsPerUnit; }

}  // namespace

void Graphic::SetColor(const Color& value) {
  if (Assign(color, value)) SetVerticesDirty();
}

void Graphic::SetMaterial(const Ref<Material>& value) {
  if (Assign(material, value)) SetMaterialDirty();
}

// Modifiers form a chain: each one gets the material that the one before it returned, so their
// order on the object matters.
Ref<Material> Graphic::MaterialForRendering() const {
  Ref<Material> result = GetMaterial();
  GetGameObject().ForEachComponent<MaterialModifier>(
      [&](MaterialModifier& modifier) { result = modifier.GetModifiedMaterial(result); });
  return result;
}

void Graphic::SetTint(const Color& value) {
  // Ends a fade under way, which would otherwise overwrite this tint at its next step.
  fadeLeft = 0;
  if (Assign(tint, value)) Mark(DirtyLook);
}

void Graphic::FadeTint(const Color& target, float seconds) {
  // The negated test also sends a NaN duration to the immediate path.
  if (!(seconds > 0) || !IsActiveAndEnabled() || target == tint) return SetTint(target);
  fadeTarget = target;
  fadeLeft = seconds;
  CanvasSystem::Instance().StartFading(*this);
}

bool Graphic::AdvanceFade(float seconds) {
  if (fadeLeft <= 0) return false;
  // The share is taken of the time left, which keeps the pace even. With 1 second left, a step of
  // 0.25 covers a quarter of the way; the next covers 0.25 / 0.75, a third of the rest, and so
  // reaches the half. The last step lands exactly on the target.
  tint = seconds < fadeLeft ? Color::Lerp(tint, fadeTarget, seconds / fadeLeft) : fadeTarget;
  fadeLeft -= seconds;
  Mark(DirtyLook);
  return fadeLeft > 0;
}

void Graphic::SetLayoutDirty() {
  if (IsActiveAndEnabled()) Layout::MarkDirty(GetRectTransform());
}

void Graphic::SetAllDirty() {
  Mark(DirtyAll);
  SetLayoutDirty();
}

// The rectangle is tested first, then the groups, then the filters on this object and its
// ancestors. `RaycastTarget` is not consulted here.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const {
  if (!ScreenPoints::Contains(GetRectTransform(), screenPoint, camera)) return false;
  if (!CanvasGroup::EffectOn(GetTransform()).blocksRaycasts) return false;
  for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
    for (const Component* component : node->GetGameObject().Components()) {
      const auto* filter = dynamic_cast<const RaycastFilter*>(component);
      if (filter && component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(screenPoint, camera))
        return false;
    }
    // A canvas with its own sorting ends the climb, but only after the filters on its object have
    // been asked.
    if (const auto* canvas = node->GetComponent<Canvas>(); canvas && canvas->OverrideSorting()) break;
  }
  return true;
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  const Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->PixelPerfect()) return point;
  return {Snap(point.x, canvas->ScaleFactor()), Snap(point.y, canvas->ScaleFactor())};
}

Rect Graphic::PixelAdjustedRect() const {
  const Rect& rect = GetRectTransform().LocalRect();
  const Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->PixelPerfect()) return rect;
  // The corners snap separately, so the size can change: at scale 1, an extent from 10.4 to 20.6
  // becomes 10 to 21.
  return Rect::MinMax(PixelAdjustPoint(rect.Min()), PixelAdjustPoint(rect.Max()));
}

void Graphic::OnEnable() {
  JoinBatcher();
  SetAllDirty();
}

void Graphic::OnDisable() {
  LeaveBatcher();
  // Goes to the layout directly, because `SetLayoutDirty` does nothing for a graphic that is not
  // running.
  Layout::MarkDirty(GetRectTransform());
}

void Graphic::OnParentChanged() {
  if (!IsActiveAndEnabled()) return;
  JoinBatcher();
  SetAllDirty();
}

// The qualified name skips virtual dispatch, so an override of `OnParentChanged` in a derived
// class does not run from here.
void Graphic::OnCanvasChanged() { Graphic::OnParentChanged(); }

void Graphic::OnRectChanged() { SetVerticesDirty(); }

void Graphic::PopulateMesh(VertexBuilder& builder) { builder.AddRect(PixelAdjustedRect(), color, {0, 0, 1, 1}); }

void Graphic::SetClip(const std::optional<Rect>& value) {
  if (Assign(state.clip, value)) Mark(DirtyLook);
}

// Bits are kept even while the graphic is not running; only the queueing waits, until `OnEnable`
// marks everything.
void Graphic::Mark(uint8_t what) {
  dirt |= what;
  if (IsActiveAndEnabled() && !std::exchange(queued, true)) CanvasSystem::Instance().Queue(*this);
}

void Graphic::Refresh() {
  // Cleared before any work, so that a change made during the refresh can queue the graphic again.
  queued = false;
  if (!IsActiveAndEnabled() || !drawnBy) return;
  // The bits are taken out up front; those that a callback sets from here on stay for the next
  // refresh.
  const uint8_t what = std::exchange(dirt, 0);
  if (what & DirtyMesh) BuildMesh();
  if (what & DirtyMaterial) state.material = MaterialForRendering();
  if (!drawnBy) return;  // What was just called may have ended it.
  // A rebuilt mesh has the texture looked up too, as building may have changed which one it needs.
  if (what & (DirtyMesh | DirtyMaterial)) state.texture = MainTexture();
  if (what & DirtyAlpha) groupAlpha = CanvasGroup::EffectOn(GetTransform()).alpha;
  const bool moved = (what & DirtyPlace) && UpdatePlacement(drawnBy->RootCanvas());
  // When placement was the only thing in doubt and it came out the same, the batcher need not hear
  // of it.
  if (what == DirtyPlace && !moved) return;

  bounds = Transformed(localBounds, toRoot);
  // For a flat mesh, depth in the root's space is row 2 applied to x and y, plus its offset. With
  // both factors 0 and the offset near 0, every vertex lies in the canvas's plane.
  liesInCanvasPlane = meshIsFlat && toRoot(2, 0) == 0 && toRoot(2, 1) == 0 && std::abs(toRoot(2, 3)) < 0.01f;
  // An empty clip rectangle hides everything, whatever the overlap test would say.
  const bool outside =
      state.clip && (state.clip->width <= 0 || state.clip->height <= 0 || !state.clip->Overlaps(bounds));
  const bool cullChanged = Assign(culled, outside);
  drawnBy->Batcher().NoteChange(*this);
  if (cullChanged) OnCullChanged();
}

void Graphic::BuildMesh() {
  ++CanvasSystem::Instance().meshBuilds;
  mesh.Clear();
  const Rect rect = GetRectTransform().LocalRect();
  const bool built =
      rect.width >= 0 && rect.height >= 0 && Guarded([&] {
        PopulateMesh(mesh);
        GetGameObject().ForEachComponent<MeshModifier>([&](MeshModifier& modifier) { modifier.ModifyMesh(mesh); });
        // Checked after the modifiers, so that indices they wrote are covered too.
        if (std::ranges::any_of(mesh.Indices(), [&](int index) { return index < 0 || index >= mesh.VertexCount(); })) {
          throw Error("The mesh of \"{}\" has an index that names no vertex", GetTransform().Path());
        }
      });
  // A negative size or a failed build leaves an empty mesh, not a half-filled one.
  if (!built) mesh.Clear();

  usedChannels = ChannelsOf(mesh);
  meshIsFlat = true;
  // The bounds start from the rectangle, so an empty mesh still has some. A negative size
  // collapses to its minimum corner.
  Vector2 min = rect.Min();
  Vector2 max = Vector2::Max(min, rect.Max());
  for (const Vertex& vertex : mesh.Vertices()) {
    min = Vector2::Min({vertex.position.x, vertex.position.y}, min);
    max = Vector2::Max({vertex.position.x, vertex.position.y}, max);
    meshIsFlat &= vertex.position.z == 0;
  }
  localBounds = Rect::MinMax(min, max);
}

bool Graphic::UpdatePlacement(const Canvas& root) {
  const RectTransform& rect = GetRectTransform();
  rect.WorldVersion();  // A move is announced only when the one before it has been read.
  Matrix4x4 placement = rect.LocalToAncestor(root.GetTransform());
  if (root.PixelPerfect() || (SnapsToPixels() && root.GetRenderMode() != RenderMode::World)) {
    // Pixels are counted from the root's lower left corner. With the corner at -100.25, scale 2
    // and an offset of -50.1, the distance 50.15 snaps to 50 and the offset becomes -50.25.
    // Rotation and scale stay as they are.
    const Vector2 corner = root.GetRectTransform().LocalRect().Min();
    for (int axis = 0; axis < 2; ++axis)
      placement(axis, 3) = corner[axis] + Snap(placement(axis, 3) - corner[axis], root.ScaleFactor());
  }
  return Assign(toRoot, placement);
}

void Graphic::JoinBatcher() {
  // Leaving first makes the previous canvas's batcher redo its order as well, and clears `drawnBy`
  // in case no canvas is found.
  LeaveBatcher();
  const Canvas* canvas = GetCanvas();
  if (!canvas) return;
  drawnBy = canvas->SortingCanvas();
  drawnBy->Batcher().InvalidateOrder();
}

void Graphic::LeaveBatcher() {
  if (drawnBy) drawnBy->Batcher().InvalidateOrder();
  drawnBy = nullptr;
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.StaticProperty("DefaultMaterial", &DefaultMaterial);
  // The properties for colour, material and tint go through their setters, which mark the graphic
  // dirty; the fields name the bare members.
  type.Field("color", &Graphic::color)
      .Field("material", &Graphic::material)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Property("Color", &Graphic::GetColor, &Graphic::SetColor)
      .Property("Material", &Graphic::GetMaterial, &Graphic::SetMaterial)
      .Property("RaycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget)
      .Property("Tint", &Graphic::Tint, &Graphic::SetTint)
      .Property("MaterialForRendering", &Graphic::MaterialForRendering)
      .Property("MainTexture", &Graphic::MainTexture)
      .Property("Canvas", &Graphic::GetCanvas)
      .Method("FadeTint", &Graphic::FadeTint)
      .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
      .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
      .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
      .Method("SetAllDirty", &Graphic::SetAllDirty)
      .Method("SetNativeSize", &Graphic::SetNativeSize)
      .Method("Raycast", &Graphic::Raycast);
}

}  // namespace Vell::UI
