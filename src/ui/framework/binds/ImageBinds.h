#pragma once

#include "assets/identity/AssetID.h"
#include "ui/framework/variables/UIVariableBind.h"

namespace Vell {
class Sprite;
class Texture;
namespace UI {
class Image;
class RawImage;
}  // namespace UI
}  // namespace Vell

namespace Halcyra {

class LoadRawImageURL;

/// Shows a pooled sprite named by an Asset variable, and a fill amount from a Float variable. Only the latest asked
/// for sprite is shown; the image holds its own reference on it.
class UIVariableBindImage final : public UIVariableBind {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindImage>& type);

  void BindVariables() override;
  void UnbindVariables() override;
  void OnSpriteChanged();
  void OnFillAmountChanged();
  /// Loads the sprite unless it is the one last asked for; an empty asset clears the image.
  void ChangeSprite(const AssetID& asset);

 private:
  void OnCreate() override;
  Vell::UI::Image* Widget();
  /// With `autoDisable` the image shows only while it has a sprite.
  void CheckEnabled();

  std::string spriteBind;
  std::string fillAmountBind;
  bool autoFitNativeSize = false;
  bool autoDisable = true;
  Vell::Ref<Vell::UI::Image> image;
  AssetID spriteAsset;
  std::shared_ptr<UIVariable> spriteVariable;
  std::shared_ptr<UIVariable> fillAmountVariable;
};

/// Shows a pooled texture named by an Asset variable on a raw image. Changes within a frame load once, at the next
/// update, and so nothing loads while the object is inactive. It holds one reference on the texture it shows.
class UIVariableBindRawImage final : public UIVariableBind {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindRawImage>& type);

  void BindVariables() override;
  void UnbindVariables() override;
  void OnTextureChanged() { isDirty = true; }
  void ChangeSprite(const AssetID& asset);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void FreeTexture();

  std::string textureBind;
  bool autoFitNativeSize = false;
  bool isSync = false;
  bool isRealtimeUnload = false;  ///< The texture unloads as soon as its last reference goes.
  Vell::Ref<Vell::UI::RawImage> rawImage;
  Vell::Ref<Vell::Texture> texture;
  AssetID textureAsset;
  std::shared_ptr<UIVariable> textureVariable;
  bool isDirty = false;
};

/// Gives the `LoadRawImageURL` of its object the address in a String variable.
class UIVariableBindRawImageURL final : public UIVariableBind {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindRawImageURL>& type);

  void BindVariables() override;
  void UnbindVariables() override;
  void OnURLChanged();

 private:
  std::string urlBind;
  Vell::Ref<LoadRawImageURL> loadRawImage;
  std::shared_ptr<UIVariable> urlVariable;
};

}  // namespace Halcyra
