#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/framework/richtext/RichTextCache.h"

namespace Vell::UI {
class RectTransform;
class Text;
}  // namespace Vell::UI

namespace Halcyra {

class FlowLayout;

/// Builds flowing rich text under the flow layout on its object: it cuts a marked-up text into text pieces that each
/// fit the room left in the current row, closing the open tag at a cut and opening it again in the next piece, and
/// mixes in other objects and line breaks. Pieces and line breaks come from, and go back to, the cache that its
/// class shares. The framework's `RichTextGroup` and the game's `RichTextGroup2` are this group under their own names.
///
/// Only the most recently opened tag is tracked: a closing tag forgets it. A "<" without a later ">" is an ordinary
/// character. Widths are sums of the font's glyph advances, in pixels at the template's font size.
class RichTextFlow : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<RichTextFlow>& type);

  /// Appends the text, cut into pieces; each line feed is a line break.
  void AddText(std::string_view text);
  /// Appends a line break that fills the rest of the row as the flow layout last laid it out.
  void AddNewLine();
  /// Moves an object (an icon, a button) into the flow, counting its width, or that of a text on it or below it.
  void AddObject(const Vell::Ref<Vell::GameObject>& object);
  /// Gives every piece back to the cache, or destroys them without a pool, and starts a fresh row.
  void Clear();

  /// Emits one piece of text that is `width` wide; nothing for an empty text or a width not above 0.
  void AddTextObject(const std::string& text, int width);
  /// `startWidth` plus the advances of the text's characters outside markup tags.
  static float GetTextBtnWidth(const Vell::UI::Text& text, float startWidth);
  /// Counts a piece or an object of that width into the current row, which it starts afresh when it overflows.
  void UpdateRowLastWidth(float width);

  /// Every object added since the last `Clear`, in order.
  const std::vector<Vell::Ref<Vell::GameObject>>& Childrens() const { return childrens; }
  /// The group's own estimate of the width used in the current row.
  float LastRowWidth() const { return lastRowWidth; }
  const Vell::Ref<Vell::UI::Text>& TextPrefab() const { return textPrefab; }
  void SetTextPrefab(const Vell::Ref<Vell::UI::Text>& value) { textPrefab = value; }

 protected:
  /// How the two classes differ.
  struct Rules {
    /// Whether a row whose room is nearly, rather than exactly, 0 counts as full.
    bool approximateRoom = true;
    /// Whether an object without width is still listed, and so given back by `Clear`.
    bool listsObjectsWithoutWidth = true;
  };

  explicit RichTextFlow(Rules rules) : rules(rules) {}

  /// The class's shared cache.
  virtual RichTextCache& Cache() const = 0;
  /// The flow layout on the object of the kind that the class uses, or null.
  virtual FlowLayout* FindFlowLayout() const = 0;

 private:
  /// The flow layout and the own rectangle, taken when first needed; throws when there is no flow layout.
  FlowLayout& Flow();
  /// Ends the piece at a cut or a line feed: closes the open tag, emits it and starts the next one with the tag.
  void CutPiece(std::string& piece, int& width, const std::string& openTag, const std::string& openName, bool newLine);
  /// The text component of a piece: a cached one restyled as the template, or a new copy of the template.
  Vell::UI::Text& NewPiece();

  Rules rules;
  /// The text that each piece is copied from and styled as; the rich text is cut into pieces of it.
  Vell::Ref<Vell::UI::Text> textPrefab;
  Vell::Ref<Vell::UI::RectTransform> rectTransform;
  Vell::Ref<FlowLayout> flowLayout;
  std::vector<Vell::Ref<Vell::GameObject>> childrens;
  float lastRowWidth = 0;
};

/// The framework's rich-text group, with its own cache.
class RichTextGroup final : public RichTextFlow {
 public:
  static void Describe(Vell::TypeBuilder<RichTextGroup>& type);

  RichTextGroup() : RichTextFlow({.approximateRoom = true, .listsObjectsWithoutWidth = true}) {}

  static RichTextCache& SharedCache();
  /// Has the group's pieces and line breaks kept under the pool transform for reuse; other objects given back go to the
  /// callback. Without a transform nothing is kept.
  static void SetPool(const Vell::Ref<Vell::Transform>& poolTransform,
                      const RichTextCache::BackPool& backPoolCallback) {
    SharedCache().SetPool(poolTransform, backPoolCallback);
  }
  /// Forgets the pool transform and the callback and empties the caches; the objects cached stay where they are.
  static void ClearPool();
  static void PushPool(std::vector<Vell::Ref<Vell::GameObject>>& list) { SharedCache().PushPool(list); }
  static Vell::Ref<Vell::GameObject> PopPool(std::string_view name) { return SharedCache().PopPool(name); }

 protected:
  RichTextCache& Cache() const override { return SharedCache(); }
  FlowLayout* FindFlowLayout() const override;
};

}  // namespace Halcyra
