#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Material;
class Renderer;
}  // namespace Vell

namespace Halcyra {

/// An alpha fade of a fixed list of renderers through their property blocks' "_MainColor", without `ActorRender`.
/// Each renderer wears its entry's material from the first fade on; nothing puts the earlier one back.
class ActorFadeout final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ActorFadeout>& type);

  /// One renderer that fades: it wears its material while and after the fade, tinted through its own block.
  struct RenderItem {
    static void Describe(Vell::TypeBuilder<RenderItem>& type);

    /// Gives the renderer the colour through the entry's block.
    void SetColor(const Vell::Color& color);

    Vell::Ref<Vell::Renderer> renderer;
    Vell::Ref<Vell::Material> materal;  ///< Worn during and after fades; it must show the alpha of "_MainColor".
    Vell::PropertyBlock propertyBlock;
  };

  int GetListSize() const { return static_cast<int>(renderList.size()); }
  /// Fades out over that many seconds; a running fade-in ends at once, calling its callback.
  void Fadeout(float time, const Vell::Action& callback);
  void Fadein(float time, const Vell::Action& callback);

 private:
  void OnUpdate() override;
  void SetColors(const Vell::Color& color);
  void Wear();
  /// One step of a fade; its end resets the timers before the callback, which may start another fade.
  void Tick(float& remaining, float& total, Vell::Action& callback, bool isFadeIn);

  std::vector<RenderItem> renderList;
  float fadeout = -1;
  float fadeoutTotal = -1;
  float fadein = -1;
  float fadeinTotal = -1;
  Vell::Action fadeoutCallback;
  Vell::Action fadeinCallback;
};

}  // namespace Halcyra
