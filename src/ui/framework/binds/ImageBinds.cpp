/*
 * Feeds images from variables: a pooled sprite and fill amount, a pooled texture, or an address
 * handed to a loader. Binding follows the named variables, and their changes lead to
 * `ChangeSprite` or a setter. Both `ChangeSprite` methods record the asset asked for before
 * loading, and the load's callback compares against that record, so a late arrival for an older
 * request is not shown. The sprite bind returns the load's reference at once and leaves holding to
 * the image, while the texture bind keeps the load's reference until `FreeTexture`.
 */
#include "ui/framework/binds/ImageBinds.h"

#include "assets/pools/Pools.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/framework/images/LoadRawImageURL.h"

namespace Halcyra {

using namespace Vell;

// Image.

void UIVariableBindImage::OnCreate() {
  UIVariableBind::OnCreate();
  image = GetComponent<UI::Image>();
  // An image that starts without a sprite is hidden here already, before any variable is bound, if
  // `autoDisable` is set.
  CheckEnabled();
}

UI::Image* UIVariableBindImage::Widget() {
  if (!image) image = GetComponent<UI::Image>();
  return image ? image.Get() : nullptr;
}

void UIVariableBindImage::BindVariables() {
  // The variable must be stored before the handler runs, since the handler reads it from the
  // field. The direct call shows the present value without waiting for a change; with no variable
  // the image is left as it is.
  spriteVariable = Follow(spriteBind, [this] { OnSpriteChanged(); });
  if (spriteVariable) OnSpriteChanged();
  fillAmountVariable = Follow(fillAmountBind, [this] { OnFillAmountChanged(); });
  if (fillAmountVariable) OnFillAmountChanged();
}

void UIVariableBindImage::UnbindVariables() {
  // The sprite and `spriteAsset` stay, so binding again to the same asset loads nothing new.
  UIVariableBind::UnbindVariables();
  spriteVariable = nullptr;
  fillAmountVariable = nullptr;
}

void UIVariableBindImage::OnSpriteChanged() {
  if (Widget() && spriteVariable) ChangeSprite(spriteVariable->GetAsset());
}

void UIVariableBindImage::OnFillAmountChanged() {
  if (UI::Image* shown = Widget(); shown && fillAmountVariable) shown->SetFillAmount(fillAmountVariable->GetFloat());
}

void UIVariableBindImage::ChangeSprite(const AssetID& asset) {
  // A repeated request starts no second load, even while the first is still under way.
  if (asset == spriteAsset) return CheckEnabled();
  spriteAsset = asset;
  if (asset.IsEmpty()) {
    if (UI::Image* shown = Widget()) shown->SetSprite(nullptr);
    return CheckEnabled();
  }
  // The object may be gone when the load ends, so the callback holds a `Ref` that it can test
  // rather than a bare `this`.
  SpritePool::Instance().Load(asset, [self = Ref(this), asset](const Ref<Sprite>& sprite) {
    // The image takes a reference of its own below; this one, from the load, goes back at once.
    if (sprite) SpritePool::Instance().Free(sprite, false);
    if (!self || !self->image) return;
    if (!sprite) Log::Error("Load sprite {0} failed.", asset.ToString());
    // If A is asked for and then B, A's late arrival finds B in `spriteAsset` and stops here.
    if (asset != self->spriteAsset) return;
    SpritePool::Instance().SetImageSprite(self->image, sprite);
    if (self->autoFitNativeSize) self->image->SetNativeSize();
    self->CheckEnabled();
  });
}

void UIVariableBindImage::CheckEnabled() {
  // Without `autoDisable` the enabled state is never touched here.
  if (UI::Image* shown = Widget(); shown && autoDisable) shown->SetEnabled(static_cast<bool>(shown->GetSprite()));
}

// Raw image.

void UIVariableBindRawImage::OnCreate() {
  UIVariableBind::OnCreate();
  rawImage = GetComponent<UI::RawImage>();
  if (rawImage) rawImage->SetEnabled(false);
}

void UIVariableBindRawImage::BindVariables() {
  textureVariable = Follow(textureBind, [this] { OnTextureChanged(); });
  // Marks the first value as a change, so the next update loads it.
  isDirty = true;
}

void UIVariableBindRawImage::UnbindVariables() {
  UIVariableBind::UnbindVariables();
  textureVariable = nullptr;
  // What it showed is given back, so it may show no longer; and a rebind must load again.
  if (texture && rawImage) rawImage->SetTexture(nullptr);
  FreeTexture();
  // A load still under way no longer matches after this, and its callback frees the texture it
  // brings.
  textureAsset = AssetID::Empty;
  isDirty = false;
}

void UIVariableBindRawImage::FreeTexture() {
  // The field is emptied as the reference is handed over, so a second call frees nothing twice.
  if (texture) TexturePool::Instance().Free(std::exchange(texture, nullptr), isRealtimeUnload);
}

void UIVariableBindRawImage::OnUpdate() {
  // The flag is cleared even without a variable. Three changes before one update, to A, B and C,
  // load only C.
  if (!std::exchange(isDirty, false) || !textureVariable) return;
  ChangeSprite(textureVariable->GetAsset());
}

void UIVariableBindRawImage::ChangeSprite(const AssetID& asset) {
  if (asset == textureAsset) return;
  FreeTexture();
  // Must precede `Load`: should the callback run inside that call, as a synchronous load may, it
  // already compares against the new asset.
  textureAsset = asset;
  if (asset.IsEmpty()) {
    if (rawImage) rawImage->SetTexture(nullptr);
    return;
  }
  TexturePool::Instance().Load(
      asset,
      [self = Ref(this), asset](const Ref<Texture>& loaded) {
        // The callback owns the reference that the load brings, so each way out that does not
        // store it must free it.
        if (!self || !self->rawImage) {
          if (loaded) TexturePool::Instance().Free(loaded);
          return;
        }
        if (!loaded) Log::Error("Load texture {0} failed.", asset.ToString());
        // Asking for A, B and A again in three updates can leave three loads under way: B's
        // texture is freed here, while both of A's pass.
        if (asset != self->textureAsset) {
          if (loaded) TexturePool::Instance().Free(loaded);
          return;
        }
        // Two loads of the same asset may both be in flight; each brings a reference.
        self->FreeTexture();
        self->texture = loaded;
        self->rawImage->SetTexture(loaded);
        self->rawImage->SetEnabled(true);
        // Comes after `SetTexture`, as the size is taken from the texture now shown.
        if (self->autoFitNativeSize) self->rawImage->SetNativeSize();
      },
      isSync);
}

// URL raw image.

void UIVariableBindRawImageURL::BindVariables() {
  urlVariable = Follow(urlBind, [this] { OnURLChanged(); });
  if (urlVariable) OnURLChanged();
}

void UIVariableBindRawImageURL::UnbindVariables() {
  UIVariableBind::UnbindVariables();
  urlVariable = nullptr;
}

void UIVariableBindRawImageURL::OnURLChanged() {
  // Without a loader on the object the address goes nowhere, and the lookup is tried again at the
  // next change.
  if (!loadRawImage) loadRawImage = GetComponent<LoadRawImageURL>();
  if (loadRawImage && urlVariable) loadRawImage->SetURL(urlVariable->GetString());
}

void UIVariableBindImage::Describe(TypeBuilder<UIVariableBindImage>& type) {
  // Only settings and the widget are registered; `spriteAsset` and the followed variables are
  // run-time state.
  type.Field("spriteBind", &UIVariableBindImage::spriteBind)
      .Field("fillAmountBind", &UIVariableBindImage::fillAmountBind)
      .Field("autoFitNativeSize", &UIVariableBindImage::autoFitNativeSize)
      .Field("autoDisable", &UIVariableBindImage::autoDisable)
      .Field("image", &UIVariableBindImage::image);
}

void UIVariableBindRawImage::Describe(TypeBuilder<UIVariableBindRawImage>& type) {
  type.Field("textureBind", &UIVariableBindRawImage::textureBind)
      .Field("autoFitNativeSize", &UIVariableBindRawImage::autoFitNativeSize)
      .Field("isSync", &UIVariableBindRawImage::isSync)
      .Field("isRealtimeUnload", &UIVariableBindRawImage::isRealtimeUnload)
      .Field("rawImage", &UIVariableBindRawImage::rawImage);
}

void UIVariableBindRawImageURL::Describe(TypeBuilder<UIVariableBindRawImageURL>& type) {
  type.Field("urlBind", &UIVariableBindRawImageURL::urlBind)
      .Field("loadRawImage", &UIVariableBindRawImageURL::loadRawImage);
}

}  // namespace Halcyra
