/*
 * Ties a tree of rectangles to the screen, a camera or the world, and keeps its batches and
 * components informed of changes. Canvases can be nested: the root decides whether the tree is an
 * overlay and is the one fitted to the screen, while the nearest canvas that overrides sorting, or
 * else the root, owns the draw order. Most setters store a value and go through AnnounceChange,
 * which marks the batches as outdated, refits the canvas and then calls the components below.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasBatcher.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/window/Screen.h"

namespace Vell::UI {

Canvas::Canvas() : batcher(std::make_unique<CanvasBatcher>(*this)) {}

// Defined here, where CanvasBatcher is a complete type, as the unique_ptr needs it to delete the
// batcher.
Canvas::~Canvas() = default;

Canvas* Canvas::Of(const Transform& transform) {
  for (const Transform* node = &transform; node; node = node->Parent()) {
    Canvas* canvas = node->GetComponent<Canvas>();
    // A canvas that is being disposed of is passed over, so those below it already find the next
    // one up.
    if (canvas && !canvas->leaving) return canvas;
  }
  return nullptr;
}

void Canvas::InvalidateOrderAt(const Transform& transform) {
  if (const Canvas* canvas = Of(transform)) canvas->SortingCanvas().batcher->InvalidateOrder();
}

void Canvas::UpdateAll() { CanvasSystem::Instance().Update(); }

Canvas* Canvas::ParentCanvas() const {
  const Transform* parent = GetTransform().Parent();
  return parent ? Of(*parent) : nullptr;
}

Canvas& Canvas::RootCanvas() const {
  const Canvas* parent = ParentCanvas();
  return parent ? parent->RootCanvas() : const_cast<Canvas&>(*this);
}

Canvas& Canvas::SortingCanvas() const {
  // Overriding stops the climb. With A above B above C and only B overriding, both B and C sort in
  // B, and A sorts in itself.
  const Canvas* parent = overrideSorting ? nullptr : ParentCanvas();
  return parent ? parent->SortingCanvas() : const_cast<Canvas&>(*this);
}

bool Canvas::IsShown() const {
  const Canvas* parent = ParentCanvas();
  return IsActiveAndEnabled() && (!parent || parent->IsShown());
}

bool Canvas::IsOverlay() const {
  const Canvas& root = RootCanvas();
  // Camera mode without a camera falls back to an overlay; world mode does not.
  return root.renderMode == RenderMode::Overlay || (root.renderMode == RenderMode::Camera && !root.worldCamera);
}

Camera* Canvas::EventCamera() const {
  if (IsOverlay()) return nullptr;
  return WorldCamera() ? WorldCamera().Get() : Camera::Main();
}

void Canvas::SetRenderMode(RenderMode value) {
  if (Assign(renderMode, value)) AnnounceChange();
}

void Canvas::SetWorldCamera(const Ref<Camera>& value) {
  if (Assign(worldCamera, value)) AnnounceChange();
}

void Canvas::SetPlaneDistance(float value) {
  // The distance affects only where the canvas stands and how large it is, so refitting is enough
  // and no component is called.
  if (Assign(planeDistance, value)) FitToScreen();
}

void Canvas::SetOverrideSorting(bool value) {
  if (Assign(overrideSorting, value)) AnnounceChange();
}

void Canvas::SetScaleFactor(float value) {
  // Zero, negative and NaN factors fail the first test and infinity the second. Since FitToScreen
  // can call this and AnnounceChange calls FitToScreen, storing only a different value is also
  // what ends the recursion.
  if (value > 0 && std::isfinite(value) && Assign(scaleFactor, value)) AnnounceChange();
}

void Canvas::SetReferencePixelsPerUnit(float value) {
  if (value > 0 && Assign(referencePixelsPerUnit, value)) AnnounceChange();
}

void Canvas::SetPixelPerfect(bool value) {
  if (Assign(pixelPerfect, value)) AnnounceChange();
}

void Canvas::SetAdditionalShaderChannels(ShaderChannels value) {
  // Only the contents of the batch mesh depend on the channels; neither placement nor components
  // are affected.
  if (Assign(additionalShaderChannels, value)) SortingCanvas().batcher->InvalidateOrder();
}

Rect Canvas::PixelRect() const {
  const Camera* camera = EventCamera();
  const auto area = camera ? camera->PixelViewport() : Vell::PixelRect{0, 0, Screen::Width(), Screen::Height()};
  return {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
          static_cast<float>(area.height)};
}

int Canvas::DrawCount() const { return batcher->DrawCount(); }

void Canvas::FitToScreen() {
  // A nested canvas takes its place from its own rectangle and its parents.
  if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
  const Vector2 pixels = PixelRect().Size();
  if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
    SetScaleFactor(renderMode == RenderMode::World ? scaler->ScaleFactor() : scaler->FactorFor(pixels));
  }
  // The height is a divisor below, so a screen without height leaves the last placement as it is.
  if (renderMode == RenderMode::World || pixels.y <= 0) return;

  // An overlay uses one world unit per pixel and is centred on the middle of the screen.
  Vector3 position(pixels.x / 2, pixels.y / 2, 0);
  Quaternion rotation;
  float scale = scaleFactor;
  if (const Camera* camera = EventCamera()) {
    const Transform& eye = camera->GetTransform();
    const float halfHeight = camera->Orthographic()
                                 ? camera->OrthographicSize()
                                 : planeDistance * std::tan(camera->FieldOfView() * Math::Deg2Rad / 2);
    position = eye.Position() + eye.Forward() * planeDistance;
    rotation = eye.Rotation();
    // Makes the canvas fill the view at the plane distance. An orthographic size of 5 on 1000
    // pixels gives 2 * 5 / 1000 = 0.01 units per pixel, times the scale factor.
    scale *= 2 * halfHeight / pixels.y;
  }
  RectTransform& rect = GetRectTransform();
  // With both anchors at one point the span is zero, so the size delta below is the whole size,
  // whatever the parent measures.
  rect.SetAnchors({}, {});
  rect.SetPivot({0.5f, 0.5f});
  // The scale multiplies this back up: 1920 by 1080 pixels at factor 2 give a rectangle of 960 by
  // 540, drawn twice as large.
  rect.SetSizeDelta(pixels / scaleFactor);
  // Placing it anew would make every graphic below it check its place, so that is done only after a change.
  const Matrix4x4 wanted = Matrix4x4::TRS(position, rotation, Vector3::One * scale);
  // Both must match: the same target as last time, and a version that shows nothing has moved the
  // canvas since.
  if (wanted == fittedPlacement && rect.WorldVersion() == fittedVersion) return;
  const Vector3 outer = rect.Parent() ? rect.Parent()->LossyScale() : Vector3::One;
  rect.SetPositionAndRotation(position, rotation);
  // The parents' scale is divided out, so a parent scaled by 2 turns a wanted 1 into a local 0.5.
  // An axis of zero cannot be divided out, and the local scale then stays.
  if (outer.x != 0 && outer.y != 0 && outer.z != 0)
    rect.SetLocalScale({scale / outer.x, scale / outer.y, scale / outer.z});
  fittedPlacement = wanted;
  // Read after the placement, which itself changes the version.
  fittedVersion = rect.WorldVersion();
}

void Canvas::OnEnable() {
  CanvasSystem::Instance().Add(*this);
  EventSystem::Start();
  AnnounceChange();
}

void Canvas::OnDisable() {
  CanvasSystem::Instance().Remove(*this);
  // The search starts above this canvas, so it finds the batch that has to close the gap.
  if (const Canvas* parent = ParentCanvas()) parent->SortingCanvas().batcher->InvalidateOrder();
}

// The canvas may have become a root, or its parents' scale may differ.
void Canvas::OnParentChanged() { FitToScreen(); }

void Canvas::Dispose() {
  // Set before the announcement, so that components asking for their canvas in the callback no
  // longer get this one.
  leaving = true;
  if (IsCreated()) AnnounceChange();
  RectBehaviour::Dispose();
}

void Canvas::AnnounceChange() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  batcher->InvalidateOrder();
  // Switching the sorting override moves graphics between this batch and the one above, so both
  // are rebuilt.
  if (const Canvas* parent = ParentCanvas()) parent->SortingCanvas().batcher->InvalidateOrder();
  // Fitting comes before the broadcast, so callbacks see the new size and scale.
  if (!leaving) FitToScreen();
  Broadcast(GetTransform(), &RectBehaviour::OnCanvasChanged);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  RegisterEnum<RenderMode>(
      {{"Overlay", RenderMode::Overlay}, {"Camera", RenderMode::Camera}, {"World", RenderMode::World}});
  RegisterFlags<ShaderChannels>({{"None", ShaderChannels::None},
                                 {"TexCoord1", ShaderChannels::TexCoord1},
                                 {"TexCoord2", ShaderChannels::TexCoord2},
                                 {"TexCoord3", ShaderChannels::TexCoord3},
                                 {"Normal", ShaderChannels::Normal},
                                 {"Tangent", ShaderChannels::Tangent}});
  // Fields bind the members directly, so a write through them skips the checks and announcements
  // of the setters that the properties use.
  type.Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
      .Field("pixelPerfect", &Canvas::pixelPerfect)
      .Field("additionalShaderChannels", &Canvas::additionalShaderChannels)
      .Field("receivesEvents", &Canvas::receivesEvents)
      .Property("RenderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
      .Property("WorldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
      .Property("PlaneDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
      .Property("OverrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting)
      .Property("SortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
      .Property("ScaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor)
      .Property("ReferencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit)
      .Property("PixelPerfect", &Canvas::PixelPerfect, &Canvas::SetPixelPerfect)
      .Property("AdditionalShaderChannels", &Canvas::AdditionalShaderChannels, &Canvas::SetAdditionalShaderChannels)
      .Property("ReceivesEvents", &Canvas::ReceivesEvents, &Canvas::SetReceivesEvents)
      .Property("RootCanvas", &Canvas::RootCanvas)
      .Property("IsRootCanvas", &Canvas::IsRootCanvas)
      .Property("EventCamera", &Canvas::EventCamera)
      .Property("PixelRect", &Canvas::PixelRect)
      .Property("DrawCount", &Canvas::DrawCount)
      .Static("UpdateAll", &Canvas::UpdateAll);
}

}  // namespace Vell::UI
