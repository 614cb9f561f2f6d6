#include "ui/framework/images/LoadRawImageURL.h"

#include "core/scheduler/Scheduler.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;

namespace {

bool LooksLikePng(std::string_view bytes) { return bytes.size() >= 4 && bytes.substr(1, 3) == "PNG"; }

}  // namespace

void LoadRawImageURL::OnCreate() { rawImage = GetComponent<UI::RawImage>(); }

UI::RawImage* LoadRawImageURL::Target() {
  // A URL bind may set the address before this object was ever active.
  if (!rawImage) rawImage = GetComponent<UI::RawImage>();
  return rawImage ? rawImage.Get() : nullptr;
}

void LoadRawImageURL::OnEnable() {
  UI::RawImage* target = Target();
  if (target && target->GetTexture()) return;
  if (url && !url->empty()) {
    ChangeURL(*url);
  } else if (autoDisable && target) {
    target->SetEnabled(false);
  }
}

void LoadRawImageURL::OnDestroy() {
  if (rawImage) rawImage->SetTexture(nullptr);
}

void LoadRawImageURL::SetURL(const Text& value) {
  if (value == url) return;
  url = value;
  if (url && !url->empty()) ChangeURL(*url);
}

void LoadRawImageURL::ChangeURL(const std::string& address) {
  if (address.find("://") != std::string::npos) {
    Scheduler::RunCoroutine(ChangeURLNetwork(this, address));
    return;
  }
  const std::string bytes = Files::Read(address);
  auto texture = Texture2D::New(2, 2, LooksLikePng(bytes) ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  // A file too short to be a picture does not decode.
  const bool decoded = bytes.size() >= 4 && texture->LoadImage(bytes);
  if (decoded) texture->Apply(false);
  Show(decoded ? texture : nullptr);
}

Task LoadRawImageURL::ChangeURLNetwork(Ref<LoadRawImageURL> self, std::string address) {
  const std::shared_ptr<WebRequest> request = WebRequest::Get(address)->Send();
  co_await Wait::For(request);
  // An error status is no picture either.
  if (request->IsNetworkError() || request->IsHttpError()) {
    Log::Error("Load image from url failed: " + request->Error());
    co_return;
  }
  if (!self || self->url != address) co_return;
  auto texture = Texture2D::New(0, 0);
  const bool decoded = texture->LoadImage(request->Bytes());
  request->Dispose();
  if (decoded) texture->Apply(false);
  self->Show(decoded ? texture : nullptr);
}

void LoadRawImageURL::Show(const Ref<Texture2D>& texture) {
  UI::RawImage* target = Target();
  if (!target) return;
  if (!texture) {
    target->SetTexture(nullptr);
    if (autoDisable) target->SetEnabled(false);
    return;
  }
  texture->SetWrap(TextureWrap::Clamp);
  target->SetTexture(texture);
  if (autoDisable) target->SetEnabled(true);
  if (autoFitNativeSize) target->SetNativeSize();
  if (autoUpdateAspectRatio) {
    if (auto* fitter = target->GetComponent<UI::AspectRatioFitter>()) {
      fitter->SetAspectRatio(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
    }
  }
}

void LoadRawImageURL::Describe(TypeBuilder<LoadRawImageURL>& type) {
  type.Alias("Halcyra.LoadRawImageURL")
      .PublicField("url", &LoadRawImageURL::url)
      .PublicField("autoFitNativeSize", &LoadRawImageURL::autoFitNativeSize)
      .PublicField("autoUpdateAspectRatio", &LoadRawImageURL::autoUpdateAspectRatio)
      .PublicField("autoDisable", &LoadRawImageURL::autoDisable)
      .Field("rawImage", &LoadRawImageURL::rawImage)
      .Property("URL", &LoadRawImageURL::URL, &LoadRawImageURL::SetURL)
      .Property(
          "AutoFitNativeSize", [](const LoadRawImageURL& self) { return self.autoFitNativeSize; },
          [](LoadRawImageURL& self, bool value) { self.autoFitNativeSize = value; })
      .Property(
          "AutoUpdateAspectRatio", [](const LoadRawImageURL& self) { return self.autoUpdateAspectRatio; },
          [](LoadRawImageURL& self, bool value) { self.autoUpdateAspectRatio = value; })
      .Property(
          "AutoDisable", [](const LoadRawImageURL& self) { return self.autoDisable; },
          [](LoadRawImageURL& self, bool value) { self.autoDisable = value; });
}

}  // namespace Halcyra
