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
    Gui::Label(screen, *text, *labelStyle);
  }
}

void DiagnosticsDockers::Draw() {
  UpdateTexts();
  DrawTexts();
}

}  // namespace Halcyra
