#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "devtools/diagnostics/IDiagnosticsDocker.h"
#include "engine/base/Rect.h"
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
  /// Draws each corner's text that is not empty, on a backing of its size, in its corner of the screen: below what
  /// `claimed` holds there for a top corner, above it for a bottom one.
  void DrawTexts(std::span<const Vell::Rect> claimed = {});
  void Draw(std::span<const Vell::Rect> claimed = {});
  /// Where each corner text that is not empty lies on the screen, in pixels, as `DrawTexts` draws it.
  std::vector<Vell::Rect> CornerRects(std::span<const Vell::Rect> claimed = {});

  const std::string& TextTL() const { return textTL; }
  const std::string& TextTR() const { return textTR; }
  const std::string& TextBL() const { return textBL; }
  const std::string& TextBR() const { return textBR; }

 private:
  struct Corner {
    const std::string* text;
    Vell::TextAnchor alignment;
    Vell::Rect backing;  ///< On the screen, in pixels.
  };
  /// The corners that show a text, with where each lies.
  std::vector<Corner> Corners(std::span<const Vell::Rect> claimed);

  std::vector<DockerRecord> dockers;
  std::optional<Vell::GuiStyle> labelStyle;  ///< The skin's label, copied when first drawn.
  std::string textTL, textTR, textBL, textBR;
};

}  // namespace Halcyra
