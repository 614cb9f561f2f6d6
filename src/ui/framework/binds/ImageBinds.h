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

  std::string spriteBind;  ///< The name of the Asset variable that names the sprite; empty binds none.
  /// The name of the Float variable that sets the image's fill amount, 0 to 1; empty binds none.
  std::string fillAmountBind;
  bool autoFitNativeSize = false;  ///< Whether the rectangle takes the sprite's own size once it has loaded.
  bool autoDisable = true;
  Vell::Ref<Vell::UI::Image> image;  ///< The image shown on; nil takes the one on the object.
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

  std::string textureBind;         ///< The name of the Asset variable that names the texture; empty binds none.
  bool autoFitNativeSize = false;  ///< Whether the rectangle takes the texture's own size once it has loaded.
  /// Whether the texture loads at once, in the update that asks for it, rather than in the background.
  bool isSync = false;
  bool isRealtimeUnload = false;  ///< The texture unloads as soon as its last reference goes.
  /// The raw image shown on; nil takes the one on the object, which stays hidden until a texture arrives.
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
  std::string urlBind;                      ///< The name of the String variable that holds the address.
  Vell::Ref<LoadRawImageURL> loadRawImage;  ///< The loader given the address; nil takes the one on the object.
  std::shared_ptr<UIVariable> urlVariable;
};

}  // namespace Halcyra
