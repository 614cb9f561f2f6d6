#pragma once

#include "engine/object/Component.h"

namespace Vell {
class Renderer;
class Texture;
}  // namespace Vell

namespace Halcyra {

class UI3DDisplayCamera;

/// Remembers how a renderer looked before a UI display took it over, and puts that back when it goes. It is made at
/// run time and never saved. Moving its object elsewhere ends it, unless the move stays under the display camera.
///
/// While it lives, the renderer's main texture is sampled five levels sharper. That bias belongs to the texture, so
/// all its users share it; the texture gets its own bias back when the last record on it goes.
class UI3DDisplayRecord final : public Vell::Component {
 public:
  static void Describe(Vell::TypeBuilder<UI3DDisplayRecord>& type);

  /// The mip bias that a shown renderer's main texture gets.
  static constexpr float DisplayMipBias = -5;

  /// Takes note of the renderer's layer, enabled state and main texture, and sharpens that texture.
  void Init(Vell::Renderer& renderer, UI3DDisplayCamera& camera);
  /// Gives back what `Init` noted; a second call does nothing.
  void Restore();

  Vell::Renderer* AttachRenderer() const;
  UI3DDisplayCamera* DisplayCamera() const;

 private:
  void OnParentChanged() override;
  void OnDestroy() override;

  int layer = 0;                               ///< The object's layer before.
  bool visible = false;                        ///< The renderer's enabled state before.
  Vell::Ref<Vell::Renderer> attachRenderer;    ///< The shown renderer whose state was noted; none once restored.
  Vell::Ref<UI3DDisplayCamera> displayCamera;  ///< The display camera that the renderer is shown through.
  Vell::Ref<Vell::Texture> texture;            ///< The main texture of the renderer's shared material, if any.
  float oldMipMapBias = 0;                     ///< The texture's bias before any display sharpened it.
};

}  // namespace Halcyra
