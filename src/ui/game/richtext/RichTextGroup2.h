#pragma once

#include "ui/framework/layout/FlowLayout.h"
#include "ui/framework/richtext/RichTextFlow.h"

namespace Halcyra {

/// The game's flow layout: the framework's under the game's name.
class FlowLayoutGroup2 final : public FlowLayout {
 public:
  static void Describe(Vell::TypeBuilder<FlowLayoutGroup2>&) {}
};

/// The game's rich-text group, under a `FlowLayoutGroup2`, with a cache of its own. It differs from the framework's
/// in two points: only a row room of exactly 0 counts as full, and an object without width is moved into the flow
/// but not listed, so `Clear` leaves it in place.
class RichTextGroup2 final : public RichTextFlow {
 public:
  static void Describe(Vell::TypeBuilder<RichTextGroup2>& type);

  RichTextGroup2() : RichTextFlow({.approximateRoom = false, .listsObjectsWithoutWidth = false}) {}

  static RichTextCache& SharedCache();
  /// Has the group's pieces and line breaks kept under the pool transform for reuse; other objects given back go to the
  /// callback. Without a transform nothing is kept.
  static void SetPool(const Vell::Ref<Vell::Transform>& poolTransform,
                      const RichTextCache::BackPool& backPoolCallback) {
    SharedCache().SetPool(poolTransform, backPoolCallback);
  }
  /// Forgets the pool transform and the callback and empties the caches; the objects cached stay where they are.
  static void ClearPool() { SharedCache().ClearPool(); }

 protected:
  RichTextCache& Cache() const override { return SharedCache(); }
  FlowLayout* FindFlowLayout() const override { return GetComponent<FlowLayoutGroup2>(); }
};

}  // namespace Halcyra
