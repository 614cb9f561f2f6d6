#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/diagnostics/IDiagnosticsDocker.h"
#include "engine/gui/GuiStyle.h"

namespace Halcyra {

/// The corner texts of the diagnostics bench: each corner shows its dockers' texts one after the other.
class DiagnosticsDockers {
 public:
  /// A docker and the text that it last gave.
  struct DockerRecord {
    IDiagnosticsDocker* docker = nullptr;  ///< A part of the same bench, which outlives the record.
    std::string Text;
  };

  void AddDocker(IDiagnosticsDocker& docker);
  /// Takes the new texts of the dockers that changed, and joins each corner's texts again when any did.
  void UpdateTexts();
  /// Draws each corner's text that is not empty, over the whole screen.
  void DrawTexts();
  void Draw();

  const std::string& TextTL() const { return textTL; }
  const std::string& TextTR() const { return textTR; }
  const std::string& TextBL() const { return textBL; }
  const std::string& TextBR() const { return textBR; }

 private:
  std::vector<DockerRecord> dockers;
  std::optional<Vell::GuiStyle> labelStyle;  ///< The skin's label, copied when first drawn.
  std::string textTL, textTR, textBL, textBR;
};

}  // namespace Halcyra
