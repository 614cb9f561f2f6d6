/*
 * Queues a frame's rectangles and texts, and turns them into one mesh that is drawn in runs
 * sharing a texture. LayOut finds or creates a cached text, AddRect and AddText queue items, and
 * Flush sorts these by layer, cuts them to their clips, builds quads and draws. A queued text is a
 * pointer into the map of layouts, whose entries keep their addresses as others are added. A
 * layout that is not asked for again is dropped by a later Flush, so callers should call LayOut in
 * each frame rather than keep the reference.
 */
#include "engine/gui/GuiPainter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Utf.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/ui/canvas/DrawState.h"
#include "engine/window/Screen.h"

namespace Vell {

GuiText& GuiPainter::LayOut(std::string_view text, const GuiStyle& style, float width, float scale, Color color) {
  const Color32 bytes = color;
  const float across = HorizontalFraction(style.alignment);
  key.clear();
  // The text comes last because it may hold spaces itself: after ten numbers, the rest can only be
  // text, so two different requests cannot share a key.
  fmt::format_to(std::back_inserter(key), "{} {} {} {} {} {} {} {} {} {} {}", style.fontSize, int(style.fontStyle),
                 style.richText, across, width, scale, bytes.r, bytes.g, bytes.b, bytes.a, text);
  const auto [entry, isNew] = texts.try_emplace(key);
  GuiText& laidOut = entry->second;
  laidOut.used = true;
  if (isNew) {
    laidOut.units = Utf::ToUtf16(text);
    // Modulo 3 keeps only the horizontal part of the alignment (4 becomes 1), which is all that
    // the key holds. Whoever draws the text places it vertically.
    laidOut.settings = {.font = Font::Default(),
                        .color = bytes,
                        .fontSize = style.fontSize,
                        .fontStyle = style.fontStyle,
                        .richText = style.richText,
                        .alignment = static_cast<TextAnchor>(static_cast<int>(style.alignment) % 3),
                        .horizontalOverflow = width > 0 ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow,
                        .verticalOverflow = VerticalWrapMode::Overflow,
                        .extents = {width, 0},
                        .pivot = {0, 1},
                        .scaleFactor = scale};
    laidOut.Refresh();
  }
  return laidOut;
}

void GuiPainter::AddRect(const Place& place, Color color, Ref<Texture> texture) {
  // Texts are not tested like this, since their rectangle holds a stretch factor instead of a real
  // width. AddQuad clips them glyph by glyph.
  if (color.a > 0 && place.rect.Overlaps(place.clip)) items.push_back({place, color, std::move(texture)});
}

void GuiPainter::AddText(const Place& place, GuiText& text, Color tint) { items.push_back({place, tint, {}, &text}); }

void GuiPainter::Flush() {
  // This must come before any quad is built, as the glyphs' texture coordinates may change.
  RefreshTexts();
  // The sort is stable, so within a layer what was added later still covers what came before.
  std::ranges::stable_sort(items, {}, [](const Item& item) { return item.place.layer; });
  quads.Clear();
  for (const Item& item : items) {
    if (item.text) {
      AddGlyphs(item);
    } else {
      // The negative height runs v from 1 at the top edge to 0 at the bottom.
      AddQuad(item.place.rect, item.place.clip, item.color, {0, 1, 1, -1});
    }
    const Ref<Texture> texture = item.text ? Ref<Texture>(item.text->settings.font->GetTexture()) : item.texture;
    // Only neighbours in drawing order are merged, so textures A, A, B, A give three runs. Merging
    // the last A as well would change what covers what.
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture});
    runs.back().end = quads.IndexCount();
  }
  items.clear();
  // A layout asked for in frame 1 survives that flush with its mark cleared. If frame 2 does not
  // ask for it, it goes here.
  std::erase_if(texts, [](const auto& entry) { return !entry.second.used; });
  for (auto& entry : texts) entry.second.used = false;
  if (quads.IndexCount() > 0) DrawRuns();
  runs.clear();
}

// A text that adds glyphs may rebuild the font's texture under those before it, which a second round puts right.
void GuiPainter::RefreshTexts() {
  for (int round = 0; round < 2; ++round) {
    for (const Item& item : items) {
      if (item.text) item.text->Refresh();
    }
  }
}

void GuiPainter::AddGlyphs(const Item& item) {
  const Rect& area = item.place.rect;
  const auto onScreen = [&](Vector2 point) {
    // The corner is rounded to whole pixels, and y is flipped because the generator's y points up.
    // With the area at x 10.4 and a width of 0.5, a point at x 6 lands on 10 + 3 = 13.
    return Vector2(std::round(area.x) + point.x * area.width, std::round(area.y) - point.y);
  };
  const std::span<const TextVertex> corners = item.text->generator.Vertices();
  // Each glyph is four vertices, of which the first and third are opposite corners.
  for (size_t first = 0; first + 4 <= corners.size(); first += 4) {
    const TextVertex& topLeft = corners[first];
    const TextVertex& bottomRight = corners[first + 2];
    AddQuad(Rect::MinMax(onScreen(topLeft.position), onScreen(bottomRight.position)), item.place.clip,
            Color(topLeft.color) * item.color, Rect::MinMax(topLeft.uv, bottomRight.uv));
  }
}

void GuiPainter::AddQuad(const Rect& rect, const Rect& clip, Color color, const Rect& uv) {
  const Rect shown = rect.Intersection(clip);
  // Written as a negation so that a NaN size is rejected too.
  if (!(shown.width > 0 && shown.height > 0)) return;
  // The texture coordinates are cut in proportion: a quad 100 wide of which the left 50 show, with
  // u from 0 to 1, ends at u 0.5.
  quads.AddRect(shown, color,
                Rect::MinMax(uv.NormalizedToPoint(rect.PointToNormalized(shown.Min())),
                             uv.NormalizedToPoint(rect.PointToNormalized(shown.Max()))));
}

void GuiPainter::DrawRuns() {
  mesh.Begin();
  mesh.Append(quads, Matrix4x4::Identity, Color::White);
  mesh.End();

  const GraphicsScope scope;
  Graphics::SetTarget(Ref<RenderTexture>());
  Graphics::Clear(std::nullopt, true);
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  // Bottom and top are swapped, which puts y 0 at the top of the screen.
  Graphics::SetViewProjection(Matrix4x4::Identity, Matrix4x4::Ortho(0, width, height, 0, -1, 1));
  const Ref<Material> material = UI::DefaultMaterial();
  PropertyBlock properties;
  // A run stores only its end, so each starts where the one before it ended.
  int first = 0;
  for (const Run& run : runs) {
    UI::DrawState{material, run.texture}.WriteTo(properties);
    Graphics::Draw({.mesh = mesh.GetMesh(),
                    .firstIndex = first,
                    .indexCount = run.end - first,
                    .material = material.Get(),
                    .properties = &properties});
    first = run.end;
  }
}

}  // namespace Vell
