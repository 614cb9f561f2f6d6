/*
 * Ties a raw image's texture to the component's life by way of the event dispatcher. Creation
 * hides the image, enabling announces it, and a later `SetTexture` call fills and shows it. On
 * disable and destroy the dispatcher's handler takes over, and the component drops the texture
 * itself only when there is no dispatcher.
 */
#include "ui/game/adapters/LoadRawImage.h"

#include "core/events/EventDispatcher.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/Fitters.h"

namespace Halcyra {

using namespace Vell;

void LoadRawImage::OnCreate() {
  rawImage = GetComponent<UI::RawImage>();
  if (rawImage) rawImage->SetEnabled(false);
}

void LoadRawImage::OnEnable() {
  if (EventDispatcher* events = EventDispatcher::Instance()) events->OnLoadRawImageEnable(*this);
}

void LoadRawImage::OnDisable() {
  // The `return` makes the two ways exclusive: with a dispatcher, the line below is not reached
  // and the texture stays set unless the handler clears it.
  if (EventDispatcher* events = EventDispatcher::Instance()) return events->OnLoadRawImageDisable(*this);
  DestroyRawImageTexture();
}

void LoadRawImage::OnDestroy() {
  if (EventDispatcher* events = EventDispatcher::Instance()) return events->OnLoadRawImageDestroy(*this);
  DestroyRawImageTexture();
}

void LoadRawImage::SetTexture(const Ref<Texture>& texture) {
  if (!rawImage) return;
  rawImage->SetTexture(nullptr);
  rawImage->SetTexture(texture);
  rawImage->SetEnabled(true);
  // A null texture has no size to read, so the fitting below is skipped.
  if (!texture) return;
  if (AutoFitNativeSize) rawImage->SetNativeSize();
  if (AutoUpdateAspectRatio) {
    if (auto* fitter = rawImage->GetComponent<UI::AspectRatioFitter>()) {
      // The casts keep the fraction: 300 by 200 gives 1.5, not 1.
      fitter->SetAspectRatio(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
    }
  }
}

void LoadRawImage::DestroyRawImageTexture() {
  if (rawImage) rawImage->SetTexture(nullptr);
}

void LoadRawImage::Describe(TypeBuilder<LoadRawImage>& type) {
  type.PublicField("BundleName", &LoadRawImage::BundleName)
      .PublicField("AssetName", &LoadRawImage::AssetName)
      .PublicField("AutoFitNativeSize", &LoadRawImage::AutoFitNativeSize)
      .PublicField("AutoUpdateAspectRatio", &LoadRawImage::AutoUpdateAspectRatio)
      .Field("rawImage", &LoadRawImage::rawImage)
      .Method("SetTexture", &LoadRawImage::SetTexture)
      .Method("DestroyRawImageTexture", &LoadRawImage::DestroyRawImageTexture);
}

}  // namespace Halcyra
