#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/gui/GuiStyle.h"
#include "engine/text/TextGenerator.h"
#include "engine/ui/canvas/BatchMesh.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Vell {

/// A text of the GUI, laid out in pixels from the top left of its area.
struct GuiText {
  /// Lays it out again when the font's texture has changed.
  void Refresh() { generator.Populate(units, settings); }
  /// In the GUI's units.
  Vector2 Size() const { return generator.Size() / settings.scaleFactor; }

  std::u16string units;
  TextSettings settings;
  TextGenerator generator;
  bool used = true;
};

/// Collects a frame's rectangles and texts, in screen pixels from the top left, and draws them.
class GuiPainter {
 public:
  /// Where something is drawn.
  struct Place {
    Rect rect;
    Rect clip;
    int layer = 0;  ///< Higher ones cover lower ones.
  };

  /// The layout of a text in an area of that width; a width of 0 never wraps. Layouts in use are kept between frames.
  GuiText& LayOut(std::string_view text, const GuiStyle& style, float width, float scale, Color color = Color::White);

  void AddRect(const Place& place, Color color, Ref<Texture> texture = {});
  /// The rectangle gives the top left corner and, as its width, how much the text is stretched sideways.
  void AddText(const Place& place, GuiText& text, Color tint);
  /// Draws all that was added onto the screen, and forgets it.
  void Flush();

 private:
  struct Item {
    Place place;
    Color color;
    Ref<Texture> texture;
    GuiText* text = nullptr;
  };

  /// Quads that share a texture, up to an index of the mesh.
  struct Run {
    Ref<Texture> texture;
    int end = 0;
  };

  void RefreshTexts();
  void AddGlyphs(const Item& item);
  /// `uv` runs from the top left corner to the bottom right one.
  void AddQuad(const Rect& rect, const Rect& clip, Color color, const Rect& uv);
  void DrawRuns();

  std::map<std::string, GuiText, std::less<>> texts;
  std::string key;
  std::vector<Item> items;
  std::vector<Run> runs;
  UI::VertexBuilder quads;
  UI::BatchMesh mesh;
};

}  // namespace Vell
