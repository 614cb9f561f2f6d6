/*
 * Copies the picture into a smaller pooled texture, blurs it there and stretches the result to the
 * destination. Each iteration goes vertically into a second texture and horizontally back, so the
 * result ends in the first one however many iterations run.
 */
#include "scene/effects/GaussianBlur.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/effects/WorkTexture.h"

namespace Halcyra {

using namespace Vell;

Ref<Material> GaussianBlur::GetMaterial() { return pass.IsUsable() ? pass.GetMaterial() : nullptr; }

void GaussianBlur::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
  const Ref<Material> material = GetMaterial();
  if (!material) {
    Graphics::Blit(source, destination);
    return;
  }

  static const PropertyId offsetsId = "_offsets";
  // Shifting an int by a negative count or by 32 and more is undefined, hence the clamp. A width
  // of 1920 becomes 960 at 1 and 0 at 11, which `WorkTexture` raises to 1.
  const int shift = std::clamp(downSample, 0, 31);
  const WorkTexture picture(source.Width() >> shift, source.Height() >> shift, 0, source.Format());
  const WorkTexture between(picture->Width(), picture->Height(), 0, source.Format());
  Graphics::Blit(source, picture);
  for (int i = 0; i < iteration; ++i) {
    // This sets the radius undivided, under a name of its own, so the plain `Run` is used and not
    // the directional ones.
    material->SetVector(offsetsId, {0, BlurRadius, 0, 0});
    pass.Run(picture, between);
    material->SetVector(offsetsId, {BlurRadius, 0, 0, 0});
    pass.Run(between, picture);
  }
  Graphics::Blit(picture, destination);
}

void GaussianBlur::Describe(TypeBuilder<GaussianBlur>& type) {
  type.PublicField("shader", &GaussianBlur::shader)
      .PublicField("BlurRadius", &GaussianBlur::BlurRadius)
      .PublicField("downSample", &GaussianBlur::downSample)
      .PublicField("iteration", &GaussianBlur::iteration)
      .Property("_Material", &GaussianBlur::GetMaterial);
}

}  // namespace Halcyra
