#include "ui/framework/effects/UIBlur.h"

#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/effects/UIMaterialEffect.h"

namespace Halcyra {

using namespace Vell;

void UIBlur::SetBlur(float value) {
  if (value == blur) return;
  blur = value;
  Refresh();
}

void UIBlur::Refresh() {
  const auto distance = static_cast<float>(Math::ToInt(blur) & 0xFF);
  UIMaterialEffect::Of(*this, materialEffect).Change([&](UIEffectMaterialKey& key) { key.BlurDistance = distance; });
}

void UIBlur::OnDestroy() {
  if (!materialEffect) return;
  materialEffect->Change([](UIEffectMaterialKey& key) { key.BlurDistance = 0; });
}

void UIBlur::Describe(TypeBuilder<UIBlur>& type) {
  type.Field("blur", &UIBlur::blur)
      .Field("materialEffect", &UIBlur::materialEffect)
      .Property("Blur", &UIBlur::Blur, &UIBlur::SetBlur);
}

}  // namespace Halcyra
