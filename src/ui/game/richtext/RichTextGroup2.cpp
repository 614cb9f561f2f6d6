/*
 * Keeps one rich-text cache that all groups of this type share, and offers scripts the static
 * calls that set and clear its pool.
 */
#include "ui/game/richtext/RichTextGroup2.h"

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

RichTextCache& RichTextGroup2::SharedCache() {
  struct Shared : Singleton<Shared> {
    RichTextCache cache;
  };
  return Shared::Instance().cache;
}

void RichTextGroup2::Describe(TypeBuilder<RichTextGroup2>& type) {
  type.Static("SetPool", &RichTextGroup2::SetPool).Static("ClearPool", &RichTextGroup2::ClearPool);
}

}  // namespace Halcyra
