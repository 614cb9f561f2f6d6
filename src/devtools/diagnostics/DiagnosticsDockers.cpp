/*
 * Collects texts from registered dockers and shows them in the four corners of the screen. Draw
 * first refreshes the cached texts of dockers marked dirty and joins them per corner, then
 * measures each filled corner, moves its backing away from the claimed rectangles and draws box
 * and label. Corners does the placing both for drawing and for the rectangles handed out, so the
 * two agree for the same texts, screen and claims.
 */
#include "devtools/diagnostics/DiagnosticsDockers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/gui/Gui.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Moves a corner's backing away from its corner, down or up, past whatever else the developer tools keep there,
/// until nothing is in the way or the screen ends.
Rect ClearOf(Rect backing, bool down, std::span<const Rect> claimed, float screenHeight) {
  // Moving past one rectangle may land on another tested earlier, so the list is gone through
  // again until a round moves nothing.
  for (bool moved = true; moved;) {
    moved = false;
    for (const Rect& taken : claimed) {
      if (!taken.Overlaps(backing)) continue;
      // A bottom backing 60 high at y 660 that meets a rectangle starting at 680 goes up to 620.
      backing.y = down ? taken.YMax() : taken.y - backing.height;
      if (backing.y < 0 || backing.YMax() > screenHeight) {
        // No room is left this way, so the backing stays inside the screen even if it overlaps.
        // The inner max keeps the upper limit from falling below 0, as std::clamp requires.
        backing.y = std::clamp(backing.y, 0.0F, std::max(screenHeight - backing.height, 0.0F));
        return backing;
      }
      moved = true;
    }
  }
  return backing;
}

}  // namespace

// Only the address is kept, so a docker must outlive its use here. The order of adding is the
// order of the texts within a corner.
void DiagnosticsDockers::AddDocker(IDiagnosticsDocker& docker) { dockers.push_back({&docker, {}}); }

void DiagnosticsDockers::UpdateTexts() {
  bool changed = false;
  for (DockerRecord& record : dockers) {
    if (!record.docker->DockDirty()) continue;
    record.Text = record.docker->GetDockText();
    record.docker->SetDockDirty(false);
    changed = true;
  }
  if (!changed) return;

  const std::array<std::pair<DiagnosticsDockAnchor, std::string*>, 4> corners{
      {{DiagnosticsDockAnchor::TopLeft, &textTL},
       {DiagnosticsDockAnchor::TopRight, &textTR},
       {DiagnosticsDockAnchor::BottomLeft, &textBL},
       {DiagnosticsDockAnchor::BottomRight, &textBR}}};
  for (const auto& [anchor, text] : corners) {
    text->clear();
    for (const DockerRecord& record : dockers) {
      // Joined with nothing between them, so line breaks must come from the dockers' own texts.
      if (record.docker->DockAnchor() == anchor) *text += record.Text;
    }
  }
}

std::vector<DiagnosticsDockers::Corner> DiagnosticsDockers::Corners(std::span<const Rect> claimed) {
  if (!labelStyle) labelStyle = GuiSkin::Current().label;

  const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  std::vector<Corner> corners;
  for (const auto& [text, alignment] :
       {std::pair{&textTL, TextAnchor::UpperLeft}, std::pair{&textTR, TextAnchor::UpperRight},
        std::pair{&textBL, TextAnchor::LowerLeft}, std::pair{&textBR, TextAnchor::LowerRight}}) {
    if (text->empty()) continue;
    labelStyle->alignment = alignment;
    const Vector2 size = Vector2::Min(Gui::Measure(*text, *labelStyle), screen.Size());
    const bool right = alignment == TextAnchor::UpperRight || alignment == TextAnchor::LowerRight;
    const bool bottom = alignment == TextAnchor::LowerLeft || alignment == TextAnchor::LowerRight;
    const Rect backing(right ? screen.width - size.x : 0, bottom ? screen.height - size.y : 0, size.x, size.y);
    corners.push_back({text, alignment, ClearOf(backing, !bottom, claimed, screen.height)});
  }
  return corners;
}

std::vector<Rect> DiagnosticsDockers::CornerRects(std::span<const Rect> claimed) {
  std::vector<Rect> rects;
  for (const Corner& corner : Corners(claimed)) rects.push_back(corner.backing);
  return rects;
}

void DiagnosticsDockers::DrawTexts(std::span<const Rect> claimed) {
  const auto width = static_cast<float>(Screen::Width());
  for (const Corner& corner : Corners(claimed)) {
    // Corners leaves the shared style at the alignment of the last corner it measured, so it is
    // set again for each label.
    labelStyle->alignment = corner.alignment;
    // On a backing of its own size, so that the corner reads whole over the scene; the text is laid out across the
    // screen's width, as it was measured, and from the backing's edge away from the corner.
    Gui::Box(corner.backing);
    const bool bottom = corner.alignment == TextAnchor::LowerLeft || corner.alignment == TextAnchor::LowerRight;
    const Rect across = bottom
                            ? Rect(0, 0, width, corner.backing.YMax())
                            : Rect(0, corner.backing.y, width, static_cast<float>(Screen::Height()) - corner.backing.y);
    Gui::Label(across, *corner.text, *labelStyle);
  }
}

void DiagnosticsDockers::Draw(std::span<const Rect> claimed) {
  UpdateTexts();
  DrawTexts(claimed);
}

}  // namespace Halcyra
