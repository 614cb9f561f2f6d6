/*
 * Gives a file's contents as raw bytes and as text, where the text is a view into the asset's own
 * bytes and must not outlive it.
 */
#include "engine/bundles/TextAsset.h"

#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

std::string_view TextAsset::Text() const { return Utf::WithoutByteOrderMark(bytes); }

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
  type.Field("text", &TextAsset::bytes)
      .Constructor<std::string>()
      .Property("Bytes", &TextAsset::Bytes)
      .Property("Text", &TextAsset::Text);
}

}  // namespace Vell
