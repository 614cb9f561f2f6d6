#include "devtools/diagnostics/DiagnosticsDockers.h"

#include <array>
#include <utility>

#include "engine/gui/Gui.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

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
      if (record.docker->DockAnchor() == anchor) *text += record.Text;
    }
  }
}

void DiagnosticsDockers::DrawTexts() {
  if (!labelStyle) labelStyle = GuiSkin::Current().label;

  const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  const std::array<std::pair<const std::string*, TextAnchor>, 4> corners{{{&textTL, TextAnchor::UpperLeft},
                                                                          {&textTR, TextAnchor::UpperRight},
                                                                          {&textBL, TextAnchor::LowerLeft},
                                                                          {&textBR, TextAnchor::LowerRight}}};
  for (const auto& [text, alignment] : corners) {
    if (text->empty()) continue;
    labelStyle->alignment = alignment;
    // On a backing of its own size, so that the corner reads whole over the scene and over the bench's window.
    const Vector2 size = Vector2::Min(Gui::Measure(*text, *labelStyle), screen.Size());
    const bool right = alignment == TextAnchor::UpperRight || alignment == TextAnchor::LowerRight;
    const bool bottom = alignment == TextAnchor::LowerLeft || alignment == TextAnchor::LowerRight;
    Gui::Box({right ? screen.width - size.x : 0, bottom ? screen.height - size.y : 0, size.x, size.y});
    Gui::Label(screen, *text, *labelStyle);
  }
}

void DiagnosticsDockers::Draw() {
  UpdateTexts();
  DrawTexts();
}

}  // namespace Halcyra
