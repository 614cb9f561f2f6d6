/*
 * Caches glyph metrics and packs glyph pictures into an atlas that is uploaded to a texture on
 * demand. A request goes through EntryOf for the advance, Place for the picture and its
 * coordinates, and Publish for the upload and the announcement. The version ties these together:
 * it rises when the atlas grows or is cleared, and an entry with another version gets new
 * coordinates at its next Place. Code that calls Place directly must clamp the size first and call
 * Publish afterwards.
 */
#include "engine/text/Font.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

struct Fonts {
  Ref<Font> builtIn;
  Event<Ref<Font>> textureRebuilt;
};

int Drawable(int size) { return std::clamp(size, 1, Font::LargestSize); }

}  // namespace

Ref<Font> Font::Default() {
  Ref<Font>& font = Singleton<Fonts>::Instance().builtIn;
  if (!font) font = Create<Font>(FontFace::System());
  return font;
}

Ref<Font> Font::FromBytes(std::string bytes) { return Create<Font>(FontFace::FromBytes(std::move(bytes))); }

Event<Ref<Font>>& Font::TextureRebuilt() { return Singleton<Fonts>::Instance().textureRebuilt; }

Font::Font(std::shared_ptr<FontFace> outlines) : face(std::move(outlines)) { SetName(face->FamilyName()); }

int Font::Advance(char32_t character, int size, FontStyle style) {
  return EntryOf(character, Drawable(size), style).glyph.advance;
}

std::optional<Glyph> Font::FindGlyph(char32_t character, int size, FontStyle style) {
  if (!HasCharacter(character)) return std::nullopt;
  // The copy is taken before Publish, whose listeners may place more glyphs and so rewrite the
  // entry.
  const Glyph glyph = Place(character, Drawable(size), style);
  Publish();
  return glyph;
}

void Font::RequestCharacters(std::string_view text, int size, FontStyle style) {
  for (size_t position = 0; position < text.size();) Place(Utf::Next(text, position), Drawable(size), style);
  Publish();
}

Ref<Texture2D> Font::GetTexture() {
  if (!texture) {
    texture = Texture2D::New(atlas.Side(), atlas.Side(), TextureFormat::Alpha8);
    texture->SetName(Name());
    texture->SetWrap(TextureWrap::Clamp);
    textureStale = true;
  }
  if (std::exchange(textureStale, false)) {
    if (texture->Width() != atlas.Side()) texture->Reset(atlas.Side(), atlas.Side(), TextureFormat::Alpha8, false);
    texture->SetRawData(atlas.Pixels());
    texture->Apply();
  }
  return texture;
}

Font::Entry& Font::EntryOf(char32_t character, int size, FontStyle style) {
  // Bits 0 and 1 hold the style, the size starts at bit 2 and the character at bit 16. 'A' at size
  // 20 with style 1 gives 0x410000 | 0x50 | 1 = 0x410051.
  const uint64_t key = uint64_t{character} << 16 | static_cast<uint64_t>(size) << 2 | static_cast<uint64_t>(style);
  const auto [entry, isNew] = entries.try_emplace(key);
  if (isNew) entry->second.glyph.advance = face->Advance(character, size, style);
  return entry->second;
}

const Glyph& Font::Place(char32_t character, int size, FontStyle style) {
  Entry& entry = EntryOf(character, size, style);
  if (entry.placedInVersion == version) return entry.glyph;
  // A glyph that kept its place when the atlas grew is not drawn again; its coordinates change, as
  // x 64 is 0.25 of a side of 256 but 0.125 of 512. A failed Pack leaves the version unrecorded,
  // so a later call tries again.
  if (!entry.place && !Pack(entry, face->Draw(character, size, style))) return entry.glyph;
  entry.placedInVersion = version;
  const auto texels = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(atlas.Side()); };
  Glyph& glyph = entry.glyph;
  glyph.uv = {texels(entry.place->x), texels(entry.place->y), texels(glyph.width), texels(glyph.height)};
  return glyph;
}

bool Font::Pack(Entry& entry, const GlyphPicture& picture) {
  entry.glyph = {.advance = entry.glyph.advance};
  const int side = atlas.Side();
  entry.place = atlas.Add(picture);
  // A full atlas starts afresh with the glyphs still in use, but only once a frame: they may not fit either.
  if (!entry.place && std::exchange(lastClearFrame, Time::FrameCount()) != Time::FrameCount()) {
    atlas.Clear();
    for (auto& [key, other] : entries) other.place.reset();
    entry.place = atlas.Add(picture);
    // Outdates the coordinates of every entry, although the side is unchanged.
    ++version;
  }
  if (atlas.Side() != side) ++version;
  textureStale = true;
  if (!entry.place) return false;
  // minY is the picture's lower edge: a top of 10 and a height of 13 give -3, below the baseline.
  entry.glyph = {entry.glyph.advance, picture.left, picture.top - picture.height, picture.width, picture.height};
  return true;
}

void Font::Publish() {
  if (texture) GetTexture();
  // The version is recorded before the event, so a listener's own Publish does not announce the
  // same rebuild again.
  if (std::exchange(announcedVersion, version) != version) TextureRebuilt().InvokeGuarded(this);
}

void Font::Describe(TypeBuilder<Font>& type) {
  type.StaticProperty("Default", &Font::Default)
      .Property("FamilyName", &Font::FamilyName)
      .Property("Texture", &Font::GetTexture)
      .Method("HasCharacter", [](Font& font, uint32_t codePoint) { return font.HasCharacter(codePoint); })
      .Method("RequestCharacters", &Font::RequestCharacters, FontStyle::Normal);
}

}  // namespace Vell
