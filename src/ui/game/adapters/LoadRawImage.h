#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace Vell {
class Texture;
namespace UI {
class RawImage;
}
}  // namespace Vell

namespace Halcyra {

/// A raw image whose texture the scripts load while it is shown. It tells the event dispatcher when it is enabled,
/// disabled and destroyed; the scripts then load `BundleName`:`AssetName` and call `SetTexture`. Until a texture
/// arrives the raw image draws nothing.
class LoadRawImage final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<LoadRawImage>& type);

  /// Shows the texture, sized to it or with its aspect ratio as the settings ask.
  void SetTexture(const Vell::Ref<Vell::Texture>& texture);
  /// Lets go of the texture without destroying it.
  void DestroyRawImageTexture();

  std::string BundleName;              ///< The bundle that the scripts load the texture from.
  std::string AssetName;               ///< The texture's asset name within that bundle.
  bool AutoFitNativeSize = false;      ///< Sizes the image to each texture's own size.
  bool AutoUpdateAspectRatio = false;  ///< Gives an aspect-ratio fitter on the image each texture's ratio.

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Vell::Ref<Vell::UI::RawImage> rawImage;
};

}  // namespace Halcyra
