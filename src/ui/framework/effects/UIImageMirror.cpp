/*
 * Turns the mesh of a simple image into two or four mirrored parts. ModifyMesh stores the
 * rectangle's size in xy and hands the triangle stream to Modify, which leaves other kinds of
 * image alone; ModifySimple then runs ApplyMirrorDouble once for each part. Each pass but the last
 * leaves an unmoved copy behind its own range, and the next pass starts from that copy, so the
 * passes must run in order.
 */
#include "ui/framework/effects/UIImageMirror.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

namespace {

// An image's quad runs lower left, upper left, upper right, lower right; by stream position k = index mod 6:
constexpr bool IsLeft[6] = {true, true, false, false, false, true};
constexpr bool IsTop[6] = {false, true, true, true, false, false};

}  // namespace

void UIImageMirror::SetMirrorMode(MirrorModeType value) {
  if (Assign(mirrorMode, value)) SetVerticesDirty();
}

UI::Image* UIImageMirror::TheImage() {
  // While there is no image the search is repeated at each call, so one that is added later is
  // still found.
  if (!image) image = GetComponent<UI::Image>();
  return image ? image.Get() : nullptr;
}

float UIImageMirror::PreferredWidth() {
  UI::Image* shown = TheImage();
  if (!shown) return 0;
  return (mirrorMode == MirrorModeType::Vertical ? 1 : 2) * shown->PreferredWidth();
}

float UIImageMirror::PreferredHeight() {
  UI::Image* shown = TheImage();
  if (!shown) return 0;
  return (mirrorMode == MirrorModeType::Horizontal ? 1 : 2) * shown->PreferredHeight();
}

void UIImageMirror::OnEnable() {
  MeshEffect::OnEnable();
  // A starting value for a direct call to Modify; ModifyMesh replaces it with the rectangle's
  // current size.
  xy = GetRectTransform().SizeDelta();
  SetVerticesDirty();
}

void UIImageMirror::ModifyMesh(UI::VertexBuilder& mesh) {
  if (!IsActiveAndEnabled() || mesh.VertexCount() == 0) return;
  // Must come before the stream is modified, because ModifySimple works out its shifts from xy.
  xy = GetRectTransform().Size();
  ModifyTriangleStream(*this, mesh, [this](std::vector<UI::Vertex>& list) { return &Modify(list); });
}

std::vector<UI::Vertex>& UIImageMirror::Modify(std::vector<UI::Vertex>& list) {
  const UI::Image* shown = TheImage();
  if (!shown || shown->GetKind() != UI::Image::Kind::Simple) return list;
  return ModifySimple(list);
}

std::vector<UI::Vertex>& UIImageMirror::ModifySimple(std::vector<UI::Vertex>& list) const {
  const size_t n = list.size();
  const auto [w, h] = xy;
  switch (mirrorMode) {
    case MirrorModeType::Horizontal:
      list.reserve(2 * n);
      // With w = 100 and a quad from x = 0 to 100, this pass moves the right corners to 50. The
      // next moves the left corners from 0 to 100 and the right ones from 100 to 50, so the copy
      // faces the other way.
      ApplyMirrorDouble(list, 0, n, 0, 0, -w / 2, 0, false);
      ApplyMirrorDouble(list, n, 2 * n, w, 0, -w / 2, 0, true);
      break;
    case MirrorModeType::Vertical:
      list.reserve(2 * n);
      // With h = 40 and a quad from y = 0 to 40, the first pass lifts the bottom to 20; the second
      // drops the top to 0 and lifts the bottom to 20, which turns the copy upside down.
      ApplyMirrorDouble(list, 0, n, 0, 0, 0, h / 2, false);
      ApplyMirrorDouble(list, n, 2 * n, 0, -h, 0, h / 2, true);
      break;
    case MirrorModeType::Quad:
      list.reserve(4 * n);
      // The parts are built in the order top left, top right, bottom left, bottom right. The
      // stream grows from n to 4n over the first three passes, and the last one appends nothing.
      ApplyMirrorDouble(list, 0, n, 0, 0, -w / 2, h / 2, false);
      ApplyMirrorDouble(list, n, 2 * n, w, 0, -w / 2, h / 2, false);
      ApplyMirrorDouble(list, 2 * n, 3 * n, 0, -h, -w / 2, h / 2, false);
      ApplyMirrorDouble(list, 3 * n, 4 * n, w, -h, -w / 2, h / 2, true);
      break;
  }
  return list;
}

void UIImageMirror::ApplyMirrorDouble(std::vector<UI::Vertex>& list, size_t start, size_t end, float x1, float y1,
                                      float x2, float y2, bool self) {
  if (!self) list.reserve(list.size() + (end - start));
  for (size_t index = start; index < end; ++index) {
    if (!self) {
      // The copy is taken before appending, which may move the list.
      const UI::Vertex original = list[index];
      list.push_back(original);
    }
    // The index counts from the start of the list, not of the range, so start has to be a multiple
    // of 6 for the tables to name the right corner.
    const size_t k = index % 6;
    // Taken after the append, since growing the list could leave an earlier reference dangling.
    Vector3& position = list[index].position;
    position.x += IsLeft[k] ? x1 : x2;
    position.y += IsTop[k] ? y1 : y2;
  }
}

void UIImageMirror::Describe(TypeBuilder<UIImageMirror>& type) {
  RegisterEnum<MirrorModeType>({{"Horizontal", MirrorModeType::Horizontal},
                                {"Vertical", MirrorModeType::Vertical},
                                {"Quad", MirrorModeType::Quad}});
  TypeBuilder<MirrorModeType>().ScriptName("UIImageMirror.MirrorModeType");
  type.Field("mirrorMode", &UIImageMirror::mirrorMode)
      .Field("image", &UIImageMirror::image)
      .Field("xy", &UIImageMirror::xy)
      .Property("MirrorMode", &UIImageMirror::MirrorMode, &UIImageMirror::SetMirrorMode)
      .Method("CalculateLayoutInputHorizontal", &UIImageMirror::CalculateLayoutInputHorizontal)
      .Method("CalculateLayoutInputVertical", &UIImageMirror::CalculateLayoutInputVertical)
      .Property("minWidth", &UIImageMirror::MinWidth)
      .Property("preferredWidth", &UIImageMirror::PreferredWidth)
      .Property("flexibleWidth", &UIImageMirror::FlexibleWidth)
      .Property("minHeight", &UIImageMirror::MinHeight)
      .Property("preferredHeight", &UIImageMirror::PreferredHeight)
      .Property("flexibleHeight", &UIImageMirror::FlexibleHeight)
      .Property("layoutPriority", &UIImageMirror::LayoutPriority)
      .Method("ModifyMesh", &UIImageMirror::ModifyMesh);
}

}  // namespace Halcyra
