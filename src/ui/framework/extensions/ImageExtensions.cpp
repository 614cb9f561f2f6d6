#include "ui/framework/extensions/ImageExtensions.h"

#include "assets/pools/Pools.h"
#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& RawImageLogger() { return LogSystem::GetLogger("RawImageExtensions"); }

/// Plain paths are files; addresses of the web keep their scheme.
std::string AddressOf(const std::string& path) {
  for (const char* scheme : {"file://", "http://", "https://"}) {
    if (path.starts_with(scheme)) return path;
  }
  return "file://" + path;
}

Task LoadTexture(Ref<UI::RawImage> image, std::string url, Action complete) {
  const std::shared_ptr<WebRequest> request = WebRequest::Get(url)->Send();
  co_await Wait::For(request);
  if (!image) co_return;
  if (request->IsNetworkError() || request->IsHttpError()) {
    RawImageLogger().LogError("LoadSprite {0} for RawIamge failed: {1}", url, request->Error());
    co_return;
  }
  auto texture = Texture2D::New(0, 0);
  if (!texture->LoadImage(request->Bytes())) {
    DestroyImmediate(texture);
    RawImageLogger().LogError("LoadSprite {0} for RawIamge is not a image.", url);
    co_return;
  }
  texture->Apply(false);
  // A texture that a bundle made is shared with whatever else shows it; only one made at run time ends here.
  if (const Ref<Texture> old = image->GetTexture(); old && !AssetBundle::IsLoadedAsset(*old)) Destroy(old);
  image->SetTexture(texture);
  request->Dispose();
  complete();
}

}  // namespace

void ImageExtensions::LoadSprite(UI::Image& image, const std::string& bundleName, const std::string& spriteName,
                                 const Action& complete) {
  const Ref<UI::Image> target = image;
  SpritePool::Instance().Load(AssetID(bundleName, spriteName), [target, complete](const Ref<Sprite>& sprite) {
    if (!sprite) return;
    if (target) {
      SpritePool::Instance().SetImageSprite(target, sprite);
      complete();
    }
    SpritePool::Instance().Free(sprite, false);
  });
}

void RawImageExtensions::LoadSprite(UI::RawImage& image, const std::string& imagePath, const Action& complete) {
  Scheduler::RunCoroutine(LoadTexture(image, AddressOf(imagePath), complete));
}

void RawImageExtensions::LoadSprite(UI::RawImage& /*image*/, const std::string& /*bundle*/, const std::string& asset,
                                    const Action& /*complete*/) {
  Log::Error("Please do not use Rawimage:LoadSprite again, you can use UIVariableBindRawImage. " + asset);
}

void RegisterImageExtensions() {
  TypeBuilder<UI::RawImage>()
      .Method("LoadSprite",
              static_cast<void (*)(UI::RawImage&, const std::string&, const Action&)>(&RawImageExtensions::LoadSprite),
              Action())
      .Method("LoadSprite",
              static_cast<void (*)(UI::RawImage&, const std::string&, const std::string&, const Action&)>(
                  &RawImageExtensions::LoadSprite),
              nullptr);
}

}  // namespace Halcyra
