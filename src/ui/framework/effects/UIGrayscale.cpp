/*
 * Writes a grey level into the key of the object's shared effect material at creation and whenever
 * the value changes, and sets it back to 0 on destruction.
 */
#include "ui/framework/effects/UIGrayscale.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/effects/UIMaterialEffect.h"

namespace Halcyra {

using namespace Vell;

void UIGrayscale::SetGrayScale(int value) {
  if (value == grayscale) return;
  grayscale = value;
  Refresh();
}

void UIGrayscale::Refresh() {
  // The value wraps rather than clamps: 256 gives 0, 300 gives 44 and -1 gives 255.
  const auto level = static_cast<uint8_t>(static_cast<unsigned>(grayscale) & 0xFFU);
  UIMaterialEffect::Of(*this, materialEffect).Change([&](UIEffectMaterialKey& key) { key.GrayScale = level; });
}

void UIGrayscale::OnDestroy() {
  // No holder was ever taken, so there is no grey to undo; going through Of here would add a
  // component to an object that is being destroyed.
  if (!materialEffect) return;
  materialEffect->Change([](UIEffectMaterialKey& key) { key.GrayScale = 0; });
}

void UIGrayscale::Describe(TypeBuilder<UIGrayscale>& type) {
  type.Field("grayscale", &UIGrayscale::grayscale)
      .Field("materialEffect", &UIGrayscale::materialEffect)
      .Property("GrayScale", &UIGrayscale::GrayScale, &UIGrayscale::SetGrayScale);
}

}  // namespace Halcyra
